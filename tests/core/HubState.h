#pragma once

#include "core/Modules.h"
#include "support/TestServices.h"

namespace qv::testing {

// Puts every hub field back to its initial value, which drops every scene reference (the objects die with
// each test's engine), and puts fresh game services in place. Tests run with the tutorial done unless they
// ask for it.
class HubState {
public:
    static void Restore() {
        InstallTestServices();
        Modules::RestoreAll();
        Modules::gameGuide = "NO";
    }
};

}  // namespace qv::testing
