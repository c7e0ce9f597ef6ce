// Track tunables whose out-of-range values would stall or empty the run are refused when the scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/loop/Engine.h"
#include "platform/object/SceneData.h"

namespace qv {
namespace {

// One field value outside its range and the end of the error message it has to give.
struct OutOfRange {
    const char* component;
    const char* field;
    const char* value;  // as scene data writes it
    const char* error;
};

TEST(TrackFieldRanges, SceneDataOutsideAFieldRangeIsRefusedNamingTheField) {
    const OutOfRange cases[] = {
        {"TerrainController", "maxShowTerrainFront", "0", "expected a value at least 1, got 0"},
        {"TerrainController", "speedEffect", "0.0", "expected a value above 0, got 0.0"},
        {"TerrainInformation", "percentRan", "101", "expected a value from 0 to 100, got 101"},
        {"BarrierController", "percentShow", "-5", "expected a value from 0 to 100, got -5"},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(c.field);
        // A new engine for each case, so each scene is built into an empty one.
        Engine engine;
        // Parsing the text keeps 0 a whole number and 0.0 a floating-point one, so the message can
        // quote the value as it was written.
        const nlohmann::json component{{"type", c.component}, {c.field, nlohmann::json::parse(c.value)}};
        const nlohmann::json scene{{"objects", {{{"name", "Track"}, {"components", {component}}}}}};
        std::vector<std::string> errors;
        EXPECT_FALSE(SceneData::BuildScene(engine.activeScene(), scene, "scenes/Ranges.json", errors));
        // One bad field gives one error; the count is asserted first because the next line reads
        // errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("scenes/Ranges.json: object 'Track': component '") + c.component +
                                 "': field '" + c.field + "': " + c.error);
    }
}

}  // namespace
}  // namespace qv
