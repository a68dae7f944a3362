#pragma once

namespace qlb {

class Form;

// Puts a window into (onTop) or out of the group of windows kept above all
// others; its place and size stay. A failure of the system is ignored.
void Keep_Form_On_Top(Form& form, bool onTop);

}  // namespace qlb
