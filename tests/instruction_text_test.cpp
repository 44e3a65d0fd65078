// The window and the web page give the same instruction: the window shows
// instructionText, the page its own HTML, read here from web/index.html.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "result_display.h"
#include "utf8.h"

namespace {

std::string readSource(const std::string& path)
{
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text inside the element that opens with openTag, up to the next "</".
std::string elementText(const std::string& html, const std::string& openTag)
{
    const std::size_t open = html.find(openTag);
    if (open == std::string::npos)
        return "";
    const std::size_t start = html.find('>', open) + 1;
    return html.substr(start, html.find("</", start) - start);
}

// The character an entity stands for, in UTF-8; empty for an entity that this
// test does not know, so that the comparison fails and names it.
std::string decodeEntity(const std::string& name)
{
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        std::string character;
        utf8::append(character, static_cast<char32_t>(std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10)));
        return character;
    }
    const struct {
        const char* name;
        const char* character;
    } named[] = {
        {"quot", "\""}, {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"apos", "'"},
        {"auml", "ä"}, {"ouml", "ö"}, {"uuml", "ü"}, {"Auml", "Ä"}, {"Ouml", "Ö"}, {"Uuml", "Ü"}, {"szlig", "ß"},
    };
    for (const auto& entity : named)
        if (name == entity.name)
            return entity.character;
    return "";
}

// The text as a browser shows it: entities replaced, every run of white space
// one blank, none at either end.
std::string asShown(const std::string& html)
{
    std::string shown;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const std::size_t semicolon = html.find(';', i);
        if (html[i] == '&' && semicolon != std::string::npos) {
            shown += decodeEntity(html.substr(i + 1, semicolon - i - 1));
            i = semicolon;
        } else if (html[i] == ' ' || html[i] == '\t' || html[i] == '\n' || html[i] == '\r') {
            if (!shown.empty() && shown.back() != ' ')
                shown += ' ';
        } else {
            shown += html[i];
        }
    }
    if (!shown.empty() && shown.back() == ' ')
        shown.pop_back();
    return shown;
}

TEST(InstructionText, ThePageShowsTheSentenceOfTheWindow)
{
    const std::string html = readSource("web/index.html");
    ASSERT_NE(html.find("<p id=\"instruction\""), std::string::npos) << "the page's instruction paragraph";
    EXPECT_EQ(asShown(elementText(html, "<p id=\"instruction\"")), instructionText);
}

}  // namespace
