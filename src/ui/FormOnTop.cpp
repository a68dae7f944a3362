/*
 * Passes a window's topmost flag straight to the window layer.
 */
#include "ui/FormOnTop.h"

#include "forms/Form.h"

namespace qlb {

void Keep_Form_On_Top(Form& form, bool onTop) { form.setTopmost(onTop); }

}  // namespace qlb
