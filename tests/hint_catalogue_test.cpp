// The mistakes customers make in tips and tickets, each put into the first, a
// middle and the last tip of the first, a middle and the last ticket of a
// correct file, for every kind of element that holds a value. Wherever the
// mistake stands, its hint must name the same cause with the same code: a
// later tip or ticket is read through other tag expectations than the first,
// and that is where hints used to go wrong.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "error_codes.h"
#include "test_files.h"

using namespace lvxtest;

namespace {

// An element that holds a value, and how a correct file holds it.
struct Element {
    // The tag name without angle brackets; isList, symbolCode and several mistakes compare it with
    // literal names, so a new element must be handled there too.
    const char* name;
    // Several mistakes cut or splice this value at the first comma that find(',') returns, so
    // their faulty text depends on where that comma stands.
    std::string value;            // a correct value
    // fileWith opens every file with it; the version follows the game, "3" for wsArt 17 and 28 and
    // "4" for wsArt 34.
    std::string header;           // the header of a file of its game
    // The mistake "a tip of another game" puts this whole text where the element would stand, so
    // its tag must belong to a game other than the header's wsArt.
    std::string otherGameTip;     // a tip of another game, to stand in its place
    // When set, fileWith builds each ticket with one tip, and the test tries only tip position 0,
    // which it reports as "first".
    bool onePerTicket;            // the torwette tip: the ticket's last, once
    // The tip that holds the element, and the ticket that holds the tips.
    std::function<std::string(const std::string& element)> tip;
    // Wraps the already indented tips in a ticket; it may add tips of its own around them, as the
    // toto and torwette tickets do.
    std::function<std::string(const std::string& tips)> ticket;
};

// Each tip starts on a new line four spaces in, inside tickets indented by two, so an element that
// lacks its closing tag is followed by a line break and the next tag.
std::string indent(const std::string& text)
{
    return "\n    " + text;
}

// One toto tip line; the torwette ticket places two of these before its torwette tip, because a
// torwette tip alone in a ticket is a cause of its own.
const std::string totoTips = indent("<totoTipp>" + goodToto + "</totoTipp>");

// Builds the five elements anew on each call; the test tries every mistake against each of them.
std::vector<Element> elements()
{
    // A tip that is the element itself, as lottoTipp, totoTipp and torwetteTipp stand directly in
    // the ticket.
    const auto itself = [](const std::string& element) { return indent(element); };
    // A ticket that holds the tips and nothing else.
    const auto plainTicket = [](const std::string& tips) { return "\n  <schein>" + tips + "\n  </schein>"; };
    // Toto and torwette share this header because the torwette tip only stands in toto files.
    const std::string totoHeader = header("3", "28");
    return {
        {"lottoTipp", "01,07,14,21,28,35", header("3", "17"), "<totoTipp>" + goodToto + "</totoTipp>", false,
         itself, plainTicket},
        {"totoTipp", goodToto, totoHeader, "<lottoTipp>" + goodLotto + "</lottoTipp>", false, itself,
         [](const std::string& tips) {
             // Each toto ticket ends with one correct torwette tip after its toto tips, so a
             // faulty toto tip is also read in a ticket that goes on with a torwette tip.
             return "\n  <schein>" + tips + indent("<torwetteTipp>" + goodTorwette + "</torwetteTipp>") +
                    "\n  </schein>";
         }},
        {"torwetteTipp", goodTorwette, totoHeader, "<emTippStern>" + goodStars + "</emTippStern>", true, itself,
         [](const std::string& torwette) { return "\n  <schein>" + totoTips + totoTips + torwette + "\n  </schein>"; }},
        {"emTippZahl", "05,07,23,38,50", header("4", "34"), "<lottoTipp>" + goodLotto + "</lottoTipp>", false,
         [](const std::string& element) {
             // emTippZahl stands inside a <tipp> with a correct emTippStern after it, so only the
             // numbers carry the mistake.
             return indent("<tipp>") + indent("  " + element) +
                    indent("  <emTippStern>" + goodStars + "</emTippStern>") + indent("</tipp>");
         },
         plainTicket},
        {"emTippStern", goodStars, header("4", "34"), "<lottoTipp>" + goodLotto + "</lottoTipp>", false,
         [](const std::string& element) {
             // Here the correct numbers come first and the star element second, so the faulty
             // stars are read after a complete emTippZahl.
             return indent("<tipp>") + indent("  <emTippZahl>" + goodNumbers + "</emTippZahl>") +
                    indent("  " + element) + indent("</tipp>");
         },
         plainTicket},
    };
}

// What a mistake makes of an element: the faulty text that stands in its
// place, or (cut) the text after which the file ends.
struct Fault {
    std::string text;
    // When true, fileWith returns the file right after the faulty text, with no closing tags for
    // the tip, the ticket or the root.
    bool cut = false;
};

// One kind of mistake: how to make its faulty text for an element, and which code and hint pieces
// the check must then return.
struct Mistake {
    // Only used in SCOPED_TRACE, to name the failing combination.
    const char* reason;
    // Called only after expect has accepted the element, so it may assume a number list, as "a
    // number of one digit" does.
    std::function<Fault(const Element&)> make;
    // The answer it must get, by element; an element without an answer
    // cannot have the mistake.
    std::function<bool(const Element&, const char*& code, std::vector<std::string>& facts,
                       std::vector<std::string>& absent)>
        expect;
};

std::string open(const Element& e) { return "<" + std::string(e.name) + ">"; }
std::string close(const Element& e) { return "</" + std::string(e.name) + ">"; }
// The element with the given content, e.g. whole(e, "x") gives "<lottoTipp>x</lottoTipp>" for
// lottoTipp.
std::string whole(const Element& e, const std::string& value) { return open(e) + value + close(e); }

// True for the three elements that hold comma-separated numbers; totoTipp and torwetteTipp hold
// symbol texts and get other codes.
bool isList(const Element& e)
{
    const std::string name = e.name;
    return name == "lottoTipp" || name == "emTippZahl" || name == "emTippStern";
}

// The value with its first comma followed by inserted.
std::string afterFirstComma(const Element& e, const std::string& inserted)
{
    // The +1 keeps the comma before the inserted text: "01,07,14,21,28,35" with a tab becomes
    // "01,<tab>07,14,21,28,35".
    const std::size_t comma = e.value.find(',');
    return e.value.substr(0, comma + 1) + inserted + e.value.substr(comma + 1);
}

// The code that a value's wrong character gets: a number list and the two
// other texts each have their own.
const char* symbolCode(const Element& e, const char* listCode)
{
    if (isList(e))
        return listCode;
    // Any element that is neither a list nor totoTipp is taken as torwetteTipp.
    return std::string(e.name) == "totoTipp" ? lvxCodes::totoSymbol : lvxCodes::torwetteSymbol;
}

// Each mistake is put into every position of every element for which its expect returns true.
std::vector<Mistake> mistakes()
{
    using Facts = std::vector<std::string>;
    // Builds an expect whose answer does not depend on the element: it accepts every element and
    // fills code, facts and absent from the values that [=] copies into the returned lambda.
    const auto answer = [](const char* code, Facts facts, Facts absent = {}) {
        return [=](const Element&, const char*& c, Facts& f, Facts& a) {
            c = code;
            f = facts;
            a = absent;
            return true;
        };
    };
    return {
        {"a number of one digit",
         [](const Element& e) {
             std::string value = e.value;
             // Erases the leading 0 of one two-digit number: lottoTipp "01,07,14,21,28,35" becomes
             // "01,7,14,21,28,35", emTippZahl "05,07,23,38,50" becomes "05,7,23,38,50"; the stars
             // look for "02".
             const std::size_t at = value.find(std::string(e.name) == "emTippStern" ? "02" : "07");
             value.erase(at, 1);
             return Fault{whole(e, value)};
         },
         [](const Element& e, const char*& code, Facts& facts, Facts& absent) {
             // Only the three lists can hold a one-digit number; for the other elements the test
             // skips the mistake before make runs.
             if (!isList(e))
                 return false;
             code = lvxCodes::oneDigitNumber;
             // The number as it should be written, the one that make shortened; the hint must
             // propose it ("also 07").
             const std::string written = std::string(e.name) == "emTippStern" ? "02" : "07";
             facts = {"einstellig", "also " + written};
             // A one-digit 7 is a valid number written wrongly, so the hint must not call it too
             // large.
             absent = {"zu groß"};
             return true;
         }},
        {"a zero alone",
         [](const Element& e) { return Fault{whole(e, "0" + e.value.substr(e.value.find(',')))}; },
         [](const Element& e, const char*& code, Facts& facts, Facts& absent) {
             // The fault replaces the first entry, up to the first comma, with "0": "01,07,…"
             // becomes "0,07,…"; torwetteTipp gets no answer and is skipped.
             if (std::string(e.name) == "torwetteTipp")
                 return false;
             // In a list a lone 0 is numberZero; in a toto text it is a wrong symbol, quoted as
             // „0“.
             code = isList(e) ? lvxCodes::numberZero : lvxCodes::totoSymbol;
             facts = {isList(e) ? "Die Zahl 0 gibt es nicht" : "„0“"};
             // The hint must not tell the reader to write 00, since 00 is no number either.
             absent = {"00"};
             return true;
         }},
        {"a leading blank", [](const Element& e) { return Fault{whole(e, " " + e.value)}; },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             // A blank before the value: a list gets blankInList, toto and torwette their own
             // symbol code.
             code = symbolCode(e, lvxCodes::blankInList);
             facts = {"ein Leerzeichen"};
             return true;
         }},
        {"a tab after a comma", [](const Element& e) { return Fault{whole(e, afterFirstComma(e, "\t"))}; },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             // Same codes as the leading blank, now inside the value after the first comma.
             code = symbolCode(e, lvxCodes::blankInList);
             facts = {"ein Tabulator"};
             return true;
         }},
        {"a non-breaking space after a comma",
         [](const Element& e) { return Fault{whole(e, afterFirstComma(e, "\xC2\xA0"))}; },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             // The bytes C2 A0 are the UTF-8 form of U+00A0, which the hint must name by its code
             // point.
             code = symbolCode(e, lvxCodes::blankInList);
             facts = {"ein geschütztes Leerzeichen (U+00A0)"};
             return true;
         }},
        {"a byte-order mark after a comma",
         [](const Element& e) { return Fault{whole(e, afterFirstComma(e, "\xEF\xBB\xBF"))}; },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             // The bytes EF BB BF are the UTF-8 form of U+FEFF; unlike the blanks, a list reports
             // it as notANumber.
             code = symbolCode(e, lvxCodes::notANumber);
             facts = {"eine Byte-Order-Mark (U+FEFF)"};
             return true;
         }},
        {"a misspelt tag",
         [](const Element& e) {
             std::string name = e.name;
             name.erase(name.size() - 1);  // lottoTip, emTippZah, ...
             // Both tags use the shortened name, so they match each other and differ from the
             // expected tag only in spelling.
             return Fault{"<" + name + ">" + e.value + "</" + name + ">"};
         },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             code = lvxCodes::tagMisspelt;
             facts = {"Erwartet wird " + open(e), "falsch geschrieben"};
             return true;
         }},
        {"a tag in the wrong case",
         [](const Element& e) {
             std::string name = e.name;
             // Turns the first letter into its capital by ASCII arithmetic, "lottoTipp" into
             // "LottoTipp"; this relies on the name beginning with a lower-case letter, as all
             // five do.
             name[0] = static_cast<char>(name[0] - 'a' + 'A');
             return Fault{"<" + name + ">" + e.value + "</" + name + ">"};
         },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             // Same code as a misspelling, but the hint must name the letter case as the cause.
             code = lvxCodes::tagMisspelt;
             facts = {"Erwartet wird " + open(e), "Groß- und Kleinschreibung"};
             return true;
         }},
        {"an attribute",
         [](const Element& e) { return Fault{"<" + std::string(e.name) + " nr=\"1\">" + e.value + close(e)}; },
         answer(lvxCodes::tagWithAttributes, {"trägt Attribute"})},
        {"a blank before '>'",
         [](const Element& e) { return Fault{"<" + std::string(e.name) + " >" + e.value + close(e)}; },
         answer(lvxCodes::tagWithAttributes, {"ein Leerzeichen vor „>“"})},
        {"a self-closing tag", [](const Element& e) { return Fault{"<" + std::string(e.name) + "/>"}; },
         answer(lvxCodes::tagSelfClosing, {"leeres Element"})},
        {"a tip of another game", [](const Element& e) { return Fault{e.otherGameTip}; },
         answer(lvxCodes::tagOfOtherGame, {"gehört zu", "doch <wsArt> nennt"}, {"falsch geschrieben"})},
        {"the closing tag missing at the end of its line",
         [](const Element& e) { return Fault{open(e) + e.value}; },
         [](const Element& e, const char*& code, Facts& facts, Facts& absent) {
             // The value is complete but its closing tag is missing; what follows is the line
             // break and the next tag.
             code = lvxCodes::closingTagExpected;
             facts = {"fehlt " + close(e)};
             // Removing a line break would not help here, so the hint must not mention one.
             absent = {"Zeilenumbruch"};
             return true;
         }},
        {"a CDATA section", [](const Element& e) { return Fault{whole(e, "<![CDATA[" + e.value + "]]>")}; },
         answer(lvxCodes::cdataInContent, {"CDATA"}, {"leer"})},
        {"a comment inside the value",
         [](const Element& e) {
             // The comment goes right before the first comma: "01,07,…" becomes "01<!-- Notiz
             // -->,07,…".
             const std::size_t comma = e.value.find(',');
             return Fault{whole(e, e.value.substr(0, comma) + "<!-- Notiz -->" + e.value.substr(comma))};
         },
         answer(lvxCodes::commentInContent, {"Kommentar"}, {"Zahlen,"})},
        {"the end of the file inside the value",
         [](const Element& e) { return Fault{open(e) + e.value.substr(0, e.value.find(',') + 1), true}; },
         [](const Element& e, const char*& code, Facts& facts, Facts&) {
             // The cut keeps the opening tag and the value up to and including its first comma,
             // e.g. "<lottoTipp>01,", and the file ends there.
             code = lvxCodes::fileEndsEarly;
             facts = {"Die Datei endet in " + open(e)};
             return true;
         }},
    };
}

// Labels for SCOPED_TRACE; index 1 is the middle one of three tickets or tips.
const char* const positions[] = {"first", "middle", "last"};

// A correct file of three tickets of three tips (one torwette tip each), the
// element at (ticket, tip) replaced by the fault; for a cut fault the file
// ends with it.
std::string fileWith(const Element& e, const Fault& fault, int faultyTicket, int faultyTip)
{
    std::string text = e.header;
    for (int ticket = 0; ticket < 3; ++ticket) {
        // One tip per ticket for the torwette element, three for the others.
        const int tipsInTicket = e.onePerTicket ? 1 : 3;
        std::string tips;
        for (int tip = 0; tip < tipsInTicket; ++tip) {
            // Exactly one (ticket, tip) pair receives the fault.
            const bool faulty = ticket == faultyTicket && tip == faultyTip;
            std::string element = faulty ? fault.text : whole(e, e.value);
            if (faulty && fault.cut) {
                // Everything up to the faulty element, then the element's start.
                const std::string marker = "\x01";
                const std::string tipText = e.tip(marker);
                tips += tipText.substr(0, tipText.find(marker)) + element;
                const std::string ticketText = e.ticket(tips);
                // The file keeps the ticket's text up to the end of the first place where the
                // element's text occurs; later tickets and the closing </qarn> are never written.
                return text + ticketText.substr(0, ticketText.find(element) + element.size());
            }
            tips += e.tip(element);
        }
        text += e.ticket(tips);
    }
    // A complete file closes with </qarn> and a final line break.
    return text + "\n</qarn>\n";
}

}  // namespace

// For each element and each mistake it accepts, the same fault goes into every tip of every
// ticket, and each file must fail with the expected code and hint pieces.
TEST(HintCatalogue, EveryMistakeGetsTheSameCauseInEveryTipAndTicket)
{
    for (const Element& e : elements()) {
        for (const Mistake& mistake : mistakes()) {
            const char* code = nullptr;
            std::vector<std::string> facts, absent;
            // Mistakes without an answer for this element are skipped before make runs.
            if (!mistake.expect(e, code, facts, absent))
                continue;
            const Fault fault = mistake.make(e);
            for (int ticket = 0; ticket < 3; ++ticket) {
                for (int tip = 0; tip < (e.onePerTicket ? 1 : 3); ++tip) {
                    // Names element, mistake and position, so a failure shows which file it came
                    // from.
                    SCOPED_TRACE(std::string(e.name) + ", " + mistake.reason + ", " + positions[ticket] +
                                 " ticket, " + positions[e.onePerTicket ? 0 : tip] + " tip");
                    const std::string text = fileWith(e, fault, ticket, tip);
                    const Result result = check(text);
                    // A file that passes ends this test and prints its text, since the later
                    // checks would only compare an empty result.
                    ASSERT_TRUE(result.failed()) << text;
                    EXPECT_EQ(code, result.code) << result.hint;
                    for (const std::string& fact : facts)
                        EXPECT_NE(std::string::npos, result.hint.find(fact)) << "\"" << fact << "\" not in: " << result.hint;
                    for (const std::string& wrong : absent)
                        EXPECT_EQ(std::string::npos, result.hint.find(wrong)) << "\"" << wrong << "\" in: " << result.hint;
                    // The same text checked from memory must give the same code and hint.
                    const Result fromMemory = checkMemory(text);
                    EXPECT_EQ(result.code, fromMemory.code);
                    EXPECT_EQ(result.hint, fromMemory.hint);
                }
            }
        }
    }
}

// The same for the ticket's own tags, in the first, a middle and the last
// ticket.
TEST(HintCatalogue, EveryMistakeInATicketTagGetsTheSameCauseInEveryTicket)
{
    // Each row's faulty opening and closing replace those of one ticket; the other tickets stay
    // correct.
    const struct {
        const char* reason;
        std::string opening;
        std::string closing;
        const char* code;
        std::vector<std::string> facts;
    } cases[] = {
        {"a misspelt tag", "<schien>", "</schien>", lvxCodes::tagMisspelt, {"<schein>", "falsch geschrieben"}},
        {"a tag in the wrong case", "<Schein>", "</Schein>", lvxCodes::tagMisspelt, {"Groß- und Kleinschreibung"}},
        {"an attribute", "<schein nr=\"2\">", "</schein>", lvxCodes::tagWithAttributes, {"trägt Attribute"}},
        {"a blank before '>'", "<schein >", "</schein>", lvxCodes::tagWithAttributes, {"ein Leerzeichen vor „>“"}},
        {"a self-closing tag", "<schein/>", "", lvxCodes::tagSelfClosing, {"leeres Element"}},
        {"the closing tag missing", "<schein>", "", lvxCodes::closingTagExpected, {"</schein>"}},
    };
    // Every ticket holds this one correct lotto tip.
    const std::string tip = "\n    <lottoTipp>" + goodLotto + "</lottoTipp>";
    for (const auto& row : cases) {
        // The faulty ticket is first, second and last in turn.
        for (int faulty = 0; faulty < 3; ++faulty) {
            SCOPED_TRACE(std::string(row.reason) + ", " + positions[faulty] + " ticket");
            std::string text = header("3", "17");
            for (int ticket = 0; ticket < 3; ++ticket) {
                // A correct ticket; else a self-closing ticket without a tip; else the faulty
                // opening, the tip and the closing if the row has one, so a missing closing is
                // followed by the next ticket or </qarn>.
                if (ticket != faulty)
                    text += "\n  <schein>" + tip + "\n  </schein>";
                else if (row.opening == "<schein/>")
                    text += "\n  <schein/>";
                else
                    text += "\n  " + row.opening + tip + (row.closing.empty() ? "" : "\n  " + row.closing);
            }
            // The lotto header with version "3" and wsArt "17" opens every file, and </qarn>
            // closes it.
            text += "\n</qarn>\n";
            const Result result = check(text);
            ASSERT_TRUE(result.failed()) << text;
            EXPECT_EQ(row.code, result.code) << result.hint;
            for (const std::string& fact : row.facts)
                EXPECT_NE(std::string::npos, result.hint.find(fact)) << "\"" << fact << "\" not in: " << result.hint;
        }
    }
}
