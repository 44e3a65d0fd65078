/*
 * Turns a file's repairs into the page's JSON. Line and column come from a single forward scan of
 * the bytes, so the repairs must arrive sorted by begin. The number and text helpers each append
 * one field.
 */
#include "repair_json.h"

#include "json.h"
#include "repair_texts.h"

namespace {

// Appends "name": number, after a comma unless it is the object's first.
void number(std::string& out, const char* name, std::size_t value, bool first = false)
{
    out += first ? "\"" : ", \"";
    out += name;
    out += "\": ";
    out += std::to_string(value);
}

// Always writes a leading comma, so it can never open an object; callers place it after a number
// or code field.
void text(std::string& out, const char* name, std::string_view value)
{
    out += ", \"";
    out += name;
    out += "\": ";
    out += jsonString(value);
}

}  // namespace

std::string repairsJson(std::string_view bytes, const std::vector<Repair>& repairs)
{
    std::string out = "{\"summary\": " + jsonString(repairSummary(repairs)) + ", \"repairs\": [";
    // Lines and columns in one pass, the repairs coming in file order.
    std::size_t line = 1;
    std::size_t lineStart = 0;
    std::size_t at = 0;
    for (const Repair& repair : repairs) {
        // at only moves forward, and each repair's begin must lie within bytes, since bytes[at] is
        // read unchecked.
        for (; at < repair.begin; ++at)
            if (bytes[at] == '\n') {
                ++line;
                lineStart = at + 1;
            }
        // Comparing addresses marks the first element, which gets no leading comma.
        out += &repair == &repairs.front() ? "{" : ", {";
        number(out, "begin", repair.begin, true);
        number(out, "end", repair.end);
        number(out, "line", line);
        // Columns start at 1: begin 12 on a line starting at byte 10 gives column 3.
        number(out, "column", repair.begin - lineStart + 1);
        text(out, "replacement", repair.replacement);
        out += ", \"faults\": [";
        for (const RepairedFault& fault : repair.faults) {
            out += &fault == &repair.faults.front() ? "{\"code\": " : ", {\"code\": ";
            out += jsonString(repairCode(fault.kind));
            text(out, "label", repairLabel(fault.kind));
            number(out, "begin", fault.begin);
            number(out, "end", fault.end);
            out += "}";
        }
        out += "]}";
    }
    return out + "]}";
}
