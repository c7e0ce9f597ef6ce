#pragma once

#include <string>

#include "platform/object/Fields.h"

namespace qv {

// One weekday of the reminder table, Monday first in the scene.
struct DayOfWeek {
    std::string dayName;  // a label for the scene's reader; the game does not use it
    bool alowRemind = true;
    std::string time;  // time of day of a reminder on this day, "19:00" or "19:00:00"

    void VisitFields(FieldVisitor& v) {
        v("dayName", dayName);
        v("alowRemind", alowRemind);
        v("time", time);
    }
};

}  // namespace qv
