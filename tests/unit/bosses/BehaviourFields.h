#pragma once

// The fields of one behaviour as the state dump shows them, for the boss tests, which
// watch timers, statuses and directions that the classes keep private.

#include <nlohmann/json.hpp>

#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/GameBehaviour.h"

namespace gametest {

inline nlohmann::ordered_json FieldsOf(rt::GameBehaviour& behaviour) {
    nlohmann::ordered_json fields;
    rt::JsonFieldWriter writer(fields);
    behaviour.VisitFields(writer);
    return fields;
}

}  // namespace gametest
