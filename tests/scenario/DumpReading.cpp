/*
 * Splits dump text into parsed JSON lines and finds objects in them by a linear search.
 */
#include "DumpReading.h"

#include <gtest/gtest.h>

#include <sstream>

namespace scenario {

using nlohmann::json;

std::vector<json> ParseDump(const std::string& text) {
    std::vector<json> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(json::parse(line));
    return lines;
}

const json& FindObject(const json& line, const std::string& path) {
    for (const json& object : line["objects"]) {
        if (object["path"] == path) return object;
    }
    // The caller gets a reference, so the null value must outlive the call.
    static const json none;
    ADD_FAILURE() << "no object " << path << " in frame " << line["frame"];
    return none;
}

}  // namespace scenario
