#pragma once
#include <string>

namespace qlb {

class Game;

// The About box: its texts, the system information tool and the link to
// the product's web page.
inline constexpr const char* kAppTitle = "Quillembury Baseball";
inline constexpr int kVersionMajor = 8, kVersionMinor = 3, kVersionRevision = 1;

void frmAbout_Form_Load(Game& g);
void frmAbout_cmdOK_Click(Game& g);
void frmAbout_cmdSysInfo_Click(Game& g);
void frmAbout_Label1_Click(Game& g);
// Starts the system information tool found in the settings store, or says
// it is unavailable.
void StartSysInfo(Game& g);
// A text value of the settings store: true and the text (without a final
// NUL character) when the key holds the value, false and "" otherwise.
bool GetKeyValue(Game& g, const std::string& keyName, const std::string& subKeyRef, std::string& keyVal);

void wireAbout(Game& g);

}  // namespace qlb
