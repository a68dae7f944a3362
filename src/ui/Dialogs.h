#pragma once
#include <string>

namespace qlb {

class Game;
class Form;

// Shows a play outcome in CustMsgBox, modally: load, write, show.
void ShowCustMsgBox(Game& g, const std::string& text);
// Shows a refusal or error in CustMsgBoxERR, modally.
void ShowCustMsgBoxERR(Game& g, const std::string& text);

// Moves every dialog of the set to the centre of the main window, loading
// (hidden) each one that is not loaded. Neither argument has any effect.
void Center_Forms(Game& g, Form& frm, Form& host);
// One step of Center_Forms: W moved to the centre of the main window,
// loaded (hidden) when it is not loaded.
void CenterOverMain(Game& g, Form& w);

// Shows the system hand cursor when the system has one.
void Set_Mouse_Cursor(Game& g, long cursorId);
inline constexpr long IDC_HAND = 32649;

}  // namespace qlb
