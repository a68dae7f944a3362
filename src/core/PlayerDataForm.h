#pragma once
#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/Timer.h"

namespace qlb {

// The player data window: owner of the team data store (the two team grids)
// and the lineup and pitching editor.
class PlayerDataForm : public Form {
public:
    explicit PlayerDataForm(Runtime& rt);
    Grid MSFlexGrid1;  // visitors: 50 rows x 21 columns
    Grid MSFlexGrid2;  // home
};

}  // namespace qlb
