#include "persist/c_locale_scope.h"

c_locale_scope::c_locale_scope() {
  // Made once and kept: the C library hands out its built-in "C" locale
  // without allocating, so this cannot fail there for lack of memory.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (c != locale_t{}) previous_ = uselocale(c);
}

c_locale_scope::~c_locale_scope() {
  if (held()) uselocale(previous_);
}
