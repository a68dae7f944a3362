#pragma once
#include "forms/Form.h"

namespace qlb {

// The product's web page, shown and opened by the About box's link.
inline constexpr const char* kProductWebAddress = "https://quillembury-baseball.example/";

// The About box: title, version and description of the program, the
// system information button and the link to the product's web page.
class frmAbout : public Form {
public:
    explicit frmAbout(Runtime& rt);
    PictureBox picIcon;
    Label lblTitle, lblVersion, lblDescription, lblDisclaimer;
    Label Label1;  // link to the product's web page
    CommandButton cmdOK, cmdSysInfo;
};

}  // namespace qlb
