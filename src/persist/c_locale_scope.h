#pragma once
// Holds the calling thread in the "C" locale while it lives. The message-box
// library sets the whole process to the player's locale, where comparing two
// texts can cost the square of their length in one step that nothing can
// interrupt; in "C" a compare is a byte compare and a number reads and
// prints with a point, whatever the rest of the game uses.
#include <locale.h>

class c_locale_scope {
 public:
  c_locale_scope();
  ~c_locale_scope();  // the thread's locale as it was
  c_locale_scope(const c_locale_scope&) = delete;
  c_locale_scope& operator=(const c_locale_scope&) = delete;
  // False when the locale could not be switched, which leaves it as it was.
  bool held() const { return previous_ != locale_t{}; }

 private:
  locale_t previous_{};
};
