/*
 * Builds the German hint sentences that go with each refusal of a tip file, one function per kind
 * of failure, grouped by where it arises: the file name and file, the encoding, the XML
 * declaration, tags and the text between them, the header, the body, number lists, and toto and
 * torwette texts. The helpers in the unnamed namespace turn raw input into readable phrases:
 * shown() makes control and invisible characters visible and caps the length, quoted() puts that
 * in German quotes, and characterAt() and textAt() name an invisible character rather than quote
 * it. Many hints take the faulty text itself and pick their sentence from its shape. Nothing here
 * keeps state between calls; each function returns a new string.
 */
#include "hints.h"

#include <cstdio>

#include "tip_file_limits.h"
#include "utf8.h"
#include "visible_text.h"

namespace lvxHints {

namespace {

// Plain decimal digits without grouping; grouped() adds the thousands dots where a hint shows a
// large number.
std::string str(std::uint64_t number)
{
    return std::to_string(number);
}

// "U+" and at least four upper-case hex digits: 0xA0 gives "U+00A0", 0x1F600 gives "U+1F600".
// Sixteen bytes hold even the widest char32_t value, "U+FFFFFFFF" with its terminator.
std::string codePoint(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// The name of a character that a reader of the hint could not see, or empty.
std::string invisibleName(char32_t c)
{
    // The named cases come first because blank, tab, line feed and CR lie below 0x20 and would
    // otherwise fall to the generic control-character sentence at the end.
    switch (c) {
    case ' ': return "ein Leerzeichen";
    case '\t': return "ein Tabulator";
    case '\n': return "ein Zeilenumbruch";
    case '\r': return "ein Wagenrücklauf (CR)";
    case 0xA0: return "ein geschütztes Leerzeichen (U+00A0)";
    case 0x202F: return "ein schmales geschütztes Leerzeichen (U+202F)";
    case 0xFEFF: return "eine Byte-Order-Mark (U+FEFF)";
    case 0xAD: return "ein weiches Trennzeichen (U+00AD)";
    case 0x200B: return "ein Leerzeichen ohne Breite (U+200B)";
    default: break;
    }
    // Spaces of other widths, named by their code point so that the reader can find them in an
    // editor.
    if ((c >= 0x2000 && c <= 0x200A) || c == 0x1680 || c == 0x205F || c == 0x3000)
        return "ein besonderes Leerzeichen (" + codePoint(c) + ")";
    if ((c >= 0x200C && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
        (c >= 0x2066 && c <= 0x2069) || c == 0x061C || c == 0x180E)
        return "ein unsichtbares Steuerzeichen (" + codePoint(c) + ")";
    // C0 controls, DEL and C1 controls not named above, for example a vertical tab or 0x85.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return "das Steuerzeichen " + codePoint(c);
    // Empty means the character can be seen, so callers quote the character itself instead.
    return std::string();
}

// The name of the character at text[offset] where it cannot be seen, or empty.
std::string invisibleAt(std::string_view text, std::size_t offset)
{
    // A broken UTF-8 sequence gets no name, so characterAt() falls back to quoting its bytes
    // through shown().
    const utf8::Sequence sequence = utf8::sequenceAt(text, offset);
    return sequence.well ? invisibleName(sequence.value) : std::string();
}

// The text shown inside a sentence: control characters made visible, so
// that a hint stays on one line and reads in its own order.
std::string shown(std::string_view text, std::size_t maxCharacters)
{
    // Counts characters, not bytes. With maxCharacters reached and text left, an ellipsis is
    // appended and the loop stops: a limit of 30 on 31 characters shows 30 and "…", while a text
    // of exactly 30 ends the loop first and shows no ellipsis.
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters == maxCharacters) {
            out += "…";
            break;
        }
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        // A broken sequence is replaced by the fixed three bytes rather than copying its raw bytes
        // into the hint.
        const std::string visible = sequence.well ? visibleText::formOf(sequence.value) : "\xEF\xBF\xBD";
        // formOf() gives an empty string where the character needs no other form; then its own
        // bytes are copied unchanged.
        if (!visible.empty())
            out += visible;
        else
            out.append(text.substr(i, sequence.length));
        i += sequence.length;
        ++characters;
    }
    return out;
}

// Enough of a text for what quoted() shows of it: 31 characters of at most 4
// bytes each, so that a text of megabytes is not copied to show 30.
std::string_view headOf(std::string_view text)
{
    // 4 × 31 = 124 bytes hold 31 characters even at four bytes each, so one character past the
    // shown ones still exists and shown() can add its ellipsis; a cut through a character lies
    // beyond that point.
    return text.substr(0, 4 * 31);
}

bool isWhitespace(char c)
{
    // Only the four XML blanks; unlike header.cpp's isSpace, vertical tab and form feed do not
    // count here.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view withoutTrailingWhitespace(std::string_view text)
{
    // Lets a hint quote a value without the line break and indentation that stood before the next
    // tag.
    while (!text.empty() && isWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

// "<a>", "<a> oder <b>", "<a>, <b> oder <c>".
std::string tagList(std::string_view expected, const Tags& alsoExpected)
{
    // For expected "a" with also {"b", "c"}: "<a>", then ", <b>", then " oder <c>", giving "<a>,
    // <b> oder <c>"; an empty list leaves just "<a>".
    std::string out = tag(expected);
    for (std::size_t i = 0; i < alsoExpected.size(); ++i)
        out += (i + 1 == alsoExpected.size() ? " oder " : ", ") + tag(alsoExpected[i]);
    return out;
}

// The name of the attribute at the start of a declaration's text, up to '='
// or white space; empty when it begins with neither a letter nor a digit.
std::string_view attributeName(std::string_view rest)
{
    std::size_t end = 0;
    // Stops at '=', '?', a blank, or after 30 bytes, so the result is empty only when rest starts
    // with '=', '?' or a blank, and a long run of junk is cut to 30 bytes.
    while (end < rest.size() && end < 30 && rest[end] != '=' && rest[end] != '?' && !isWhitespace(rest[end]))
        ++end;
    return rest.substr(0, end);
}

// What stands where a declaration's text goes on wrongly: an attribute, a
// blank too many, or a character.
std::string foundInDeclaration(std::string_view rest)
{
    // Reads rest[0] unchecked: each caller here passes a non-empty rest (declarationVersionMissing
    // and declarationEnd test for empty first, declarationAttribute passes the text after a blank
    // only when more than one byte is left).
    if (isWhitespace(rest[0]))
        return characterAt(rest, 0) + " zu viel";
    const std::string_view name = attributeName(rest);
    // A name followed directly by '=' is called an attribute, e.g. rest "standalone='yes'" gives
    // the attribute „standalone“; a name that stops at a blank or '?' is quoted as a plain word.
    if (!name.empty() && name.size() < rest.size() && rest[name.size()] == '=')
        return "das Attribut " + quoted(name);
    // An empty name means rest starts with '=' or '?', and that single character is named instead.
    return name.empty() ? characterAt(rest, 0) : quoted(name);
}

const char* quoteName(char quote)
{
    // Callers pass only an apostrophe or a double quote, the bytes quotingProblem() searches for,
    // so the else branch means the double quote.
    return quote == '\'' ? "einem Apostroph" : "einem Anführungszeichen";
}

// What is wrong with a quoted value of the declaration, as it begins at
// rest; empty when its quotes are right.
std::string quotingProblem(std::string_view attribute, std::string_view rest)
{
    const std::string who = "Der Wert von " + std::string(attribute);
    // The value must open with either kind of quote; anything else, including an empty rest, is
    // reported as unquoted.
    if (rest.empty() || (rest[0] != '\'' && rest[0] != '"'))
        return who + " steht ohne Anführungszeichen";
    // Looks for either quote kind after the opening one, so a mixed pair is caught: 'UTF-8" gives
    // the sentence that it begins with an apostrophe and ends with a quotation mark.
    const std::size_t close = rest.find_first_of("'\"", 1);
    if (close == std::string_view::npos)
        return who + " beginnt mit " + quoteName(rest[0]) + " und wird nicht geschlossen";
    if (rest[close] != rest[0])
        return who + " beginnt mit " + quoteName(rest[0]) + " und endet mit " + quoteName(rest[close]);
    // Empty means the first quote after the opening one matches it, which is what unquoted()
    // relies on.
    return std::string();
}

// The value of a quoted declaration value, without its quotes.
std::string_view unquoted(std::string_view rest)
{
    // Call only after quotingProblem() returned empty, so the closing quote is found: for "'1.0'"
    // close is 4 and the result is "1.0".
    const std::size_t close = rest.find(rest[0], 1);
    return rest.substr(1, close - 1);
}


// The part of an encoding hint that tells what the broken byte most likely
// is, and what to do: a byte that is a letter in Windows-1252, or a
// declaration that names another encoding, says the file was not saved as
// UTF-8. Nothing more where neither tells anything.
std::string savedInAnotherEncoding(const std::string& start, std::string_view bytes,
                                   std::string_view declaredEncoding)
{
    // Only a single byte is looked up in Windows-1252; a sequence of several bytes gets no
    // character sentence.
    const std::string character =
        bytes.size() == 1 ? windows1252Character(static_cast<unsigned char>(bytes[0])) : std::string();
    std::string out = start;
    if (!character.empty())
        out += "; in Windows-1252 ist " + hexBytes(bytes) + " " + character;
    // A declared encoding decides the closing advice and takes precedence over the plain ending
    // below.
    if (!declaredEncoding.empty())
        return out + ", und die Deklaration nennt " + quoted(declaredEncoding) +
               ": Speichern Sie die Datei als UTF-8 und nennen Sie dort UTF-8.";
    // With neither a Windows-1252 character nor a declaration the sentence simply ends after the
    // byte description.
    return out + (character.empty() ? "." : ", speichern Sie die Datei also als UTF-8.");
}

// The list a number belongs to, and its range.
std::string listRange(const NumberList& list)
{
    // Chosen by element name; any list that is not one of the two star-game lists (the lotto list
    // in games.h) gets the lotto wording.
    const std::string range = "01 bis " + str(list.maxValue);
    const std::string_view element = list.element;
    if (element == "emTippZahl")
        return "Die Zahlen in <emTippZahl> gehen von " + range;
    if (element == "emTippStern")
        return "Die Sternzahlen in <emTippStern> gehen von " + range;
    return "Lotto-Zahlen gehen von " + range;
}

std::string listName(const NumberList& list)
{
    const std::string_view element = list.element;
    if (element == "emTippZahl")
        return "Die Zahlenliste";
    if (element == "emTippStern")
        return "Die Sternliste";
    return "Der Tipp";
}

std::string numbers(std::uint32_t count)
{
    // Singular only for exactly one; zero takes the plural.
    return count == 1 ? "1 Zahl" : str(count) + " Zahlen";
}

std::string ticketTypeName(int wsArt)
{
    // An unknown code yields an empty name rather than failing, so a hint stays printable.
    const lvxGames::Game* game = lvxGames::gameOf(wsArt);
    return game != nullptr ? game->name : "";
}

std::string headerOrder()
{
    std::string order;
    // Joins headerElements with commas in the order they are stored, so the sentence follows that
    // list.
    for (const std::string_view element : headerElements)
        order += (order.empty() ? "" : ", ") + std::string(element);
    return "die Elemente des Kopfes stehen in der Reihenfolge " + order;
}

}  // namespace

std::string quoted(std::string_view text, std::size_t maxCharacters)
{
    // German low and high quotes around shown(), which makes control characters visible and caps
    // the length.
    return "„" + shown(text, maxCharacters) + "“";
}

std::string characterAt(std::string_view text, std::size_t offset)
{
    // An offset at or past the end names the end of the text, so callers may point just past the
    // last byte.
    if (offset >= text.size())
        return "das Ende des Textes";
    const std::string name = invisibleAt(text, offset);
    if (!name.empty())
        return name;
    // Otherwise quotes exactly one character, its byte count taken from the decoded sequence.
    return quoted(text.substr(offset, utf8::sequenceAt(text, offset).length));
}

std::string textAt(std::string_view text)
{
    // Only the first character is tested: " x" is named as a blank, while "x " is quoted whole.
    if (!text.empty()) {
        const std::string name = invisibleAt(text, 0);
        if (!name.empty())
            return name;
    }
    return quoted(text);
}

std::string tag(std::string_view name)
{
    // Tag names are capped at 40 characters so that a runaway tag text cannot flood the hint.
    return "<" + shown(name, 40) + ">";
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds only ASCII letters; bytes of multi-byte UTF-8 characters are compared unchanged.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string hexBytes(std::string_view bytes)
{
    // Two upper-case hex digits per byte with single blanks between, e.g. "EF BB" for two bytes;
    // empty input gives empty output. Four bytes hold the two digits and the terminator.
    std::string out;
    for (const char c : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c));
        if (!out.empty())
            out += ' ';
        out += hex;
    }
    return out;
}

std::string grouped(std::uint64_t number)
{
    // Inserts dots from the right: for 1234567 a dot goes in at 4 ("1234.567"), then at 1
    // ("1.234.567"), then at stops at 1. Numbers of up to three digits stay unchanged.
    std::string digits = str(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ".");
    return digits;
}

// The name and the file.

std::string noFileName()
{
    return "Es wurde kein Dateiname angegeben; erwartet wird der Name einer Tippdatei, die auf .lvx endet.";
}

std::string fileNameEmpty()
{
    return "Zwischen den Anführungszeichen steht kein Dateiname; erwartet wird der Name einer Tippdatei, "
           "die auf .lvx endet.";
}

std::string fileNameExtension(std::string_view name)
{
    // Only the last path part after '/' or '\' counts, and only from its last dot:
    // "C:\t\tipps.LVX" gives the ending ".LVX" and the lower-case sentence, "a.tar" gives ".tar".
    const std::size_t folderEnd = name.find_last_of("/\\");
    const std::string_view base = folderEnd == std::string_view::npos ? name : name.substr(folderEnd + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos)
        return "Der Dateiname " + quoted(base) + " hat keine Endung; erwartet wird die Endung „.lvx“.";
    const std::string_view ending = base.substr(dot);
    // Differs from ".lvx" only in case, which hasTipFileExtension refuses too.
    if (equalIgnoringCase(ending, ".lvx"))
        return "Der Dateiname endet auf " + quoted(ending) + "; erwartet wird „.lvx“ in Kleinbuchstaben.";
    return "Der Dateiname endet auf " + quoted(ending) + "; erwartet wird „.lvx“.";
}

std::string fileNameNoStem()
{
    return "Vor „.lvx“ steht kein Name; erwartet wird ein Name wie „tipps.lvx“.";
}

std::string fileNotFound()
{
    return "Unter diesem Namen gibt es keine Datei; prüfen Sie Ordner und Schreibweise.";
}

std::string fileIsFolder()
{
    return "Der Name bezeichnet einen Ordner; erwartet wird eine Tippdatei.";
}

std::string fileNotRegular()
{
    return "Der Name bezeichnet keine gewöhnliche Datei, sondern etwa ein Gerät oder eine Pipe; erwartet wird "
           "eine Tippdatei.";
}

std::string fileNotReadable()
{
    return "Die Datei ist vorhanden, lässt sich aber nicht lesen; prüfen Sie die Zugriffsrechte.";
}

std::string fileTooLarge(std::uint64_t size, bool grewWhileRead)
{
    // Growth during the read takes precedence; size 0 stands for an unknown size, as sizeHint
    // passes when it learns none, and then only "more than" the limit is said.
    const std::string limit = grouped(static_cast<std::uint64_t>(lvxLimits::maxFileSize));
    if (grewWhileRead)
        return "Die Datei ist während der Prüfung über " + limit + " Bytes gewachsen; erlaubt sind höchstens " +
               limit + ".";
    if (size == 0)
        return "Die Datei hat mehr als " + limit + " Bytes, erlaubt sind höchstens " + limit + ".";
    return "Die Datei hat " + grouped(size) + " Bytes, erlaubt sind höchstens " + limit + ".";
}

std::string atPlace(std::uint32_t line, std::uint32_t column, const std::string& hint)
{
    return "Zeile " + str(line) + ", Spalte " + str(column) + ": " + hint;
}

std::string tooManyTickets()
{
    // The ordinal names the first ticket over the limit, one more than maxTickets.
    return "Hier beginnt der " + str(lvxLimits::maxTickets + 1) + ". Schein der Datei; erlaubt sind höchstens " +
           str(lvxLimits::maxTickets) + ".";
}

// The encoding.

std::string fileEmpty(bool startsWithEndOfInput)
{
    // The byte 1A ends the input, so a file that starts with it is treated as empty, but the
    // sentence says why.
    if (startsWithEndOfInput)
        return "Die Datei beginnt mit dem Byte 1A, das die Eingabe beendet; erwartet wird ein XML-Dokument in "
               "UTF-8 oder ASCII.";
    return "Die Datei ist leer; erwartet wird ein XML-Dokument in UTF-8 oder ASCII.";
}

std::string utf16OrUtf32(std::string_view firstBytes)
{
    // firstBytesFailure sends starts of 00, FE or FF here; a 00 start gets its own sentence, the
    // others show their first two bytes as the mark.
    if (!firstBytes.empty() && firstBytes[0] == '\0')
        return "Die Datei beginnt mit dem Byte 00, wie ein Text in UTF-16 oder UTF-32; erwartet wird UTF-8 oder "
               "ASCII.";
    return "Die Datei beginnt mit " + hexBytes(firstBytes.substr(0, 2)) +
           ", der Markierung von UTF-16 oder UTF-32; erwartet wird UTF-8 oder ASCII.";
}

std::string utf16WithoutMark(std::string_view firstBytes)
{
    // Shows up to four bytes; substr shortens safely when fewer are there.
    return "Die Datei beginnt mit " + hexBytes(firstBytes.substr(0, 4)) +
           ", wie ein Text in UTF-16 ohne Markierung; erwartet wird UTF-8 oder ASCII.";
}

std::string brokenByteOrderMark(std::string_view firstBytes)
{
    // Fewer than three bytes means the file ended inside the mark; firstBytesFailure passes at
    // most three.
    if (firstBytes.size() < 3)
        return "Die Datei endet nach " + hexBytes(firstBytes) + ", mitten in der UTF-8-Markierung EF BB BF.";
    return "Die Datei beginnt mit " + hexBytes(firstBytes.substr(0, 3)) +
           "; die UTF-8-Markierung lautet vollständig EF BB BF.";
}

std::string strayByte(unsigned char byte, std::string_view declaredEncoding)
{
    // Views the one byte as a text of length 1 so that hexBytes and the Windows-1252 lookup can
    // take it.
    const std::string_view bytes(reinterpret_cast<const char*>(&byte), 1);
    return savedInAnotherEncoding("Das Byte " + hexBytes(bytes) + " gehört zu keinem UTF-8-Zeichen", bytes,
                                  declaredEncoding);
}

std::string missingContinuation(std::string_view bytes, std::string_view declaredEncoding)
{
    // bytes must not be empty. As encodingHint passes it, bytes runs up to but not including the
    // byte that is no continuation, so one byte means the lead was followed at once by a wrong
    // byte. A lead calling for two following bytes gives "aus 3 Bytes".
    const int expected = utf8::followingBytes(static_cast<unsigned char>(bytes[0]));
    const std::string start = bytes.size() == 1 ? "Das Byte " + hexBytes(bytes) : "Die Bytes " + hexBytes(bytes);
    return savedInAnotherEncoding(start + " beginnt ein UTF-8-Zeichen aus " +
                                      str(static_cast<unsigned>(expected + 1)) +
                                      " Bytes, doch danach fehlt ein Folgebyte von 80 bis BF",
                                  bytes, declaredEncoding);
}

std::string cutCharacter(std::string_view bytes, std::string_view declaredEncoding)
{
    // bytes is everything from the lead byte to the end of the file.
    return savedInAnotherEncoding("Die Datei endet mitten im UTF-8-Zeichen, das mit " + hexBytes(bytes) + " beginnt",
                                  bytes, declaredEncoding);
}

std::string windows1252Character(unsigned char byte)
{
    // 80 to 9F; 0 where Windows-1252 has no character.
    static constexpr char16_t upper[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    // ASCII bytes name no other character.
    if (byte < 0x80)
        return std::string();
    // Bytes 80 to 9F are looked up in the table; A0 to FF are taken as the code point of the same
    // number, e.g. E4 as U+00E4.
    const char32_t c = byte < 0xA0 ? upper[byte - 0x80] : byte;
    // Quote marks would stand in quote marks, and these cannot be seen.
    const bool quoteMark = c == 0x201A || c == 0x201E || (c >= 0x2018 && c <= 0x201D) || c == 0x2039 ||
                           c == 0x203A || c == 0xAB || c == 0xBB;
    // Table gaps (0), quote marks and characters with an invisible name, such as A0, give no
    // character, so the hint names none.
    if (c == 0 || quoteMark || !invisibleName(c).empty())
        return std::string();
    std::string out;
    // Encodes the code point as UTF-8 before quoting it.
    utf8::append(out, c);
    return quoted(out);
}

std::string nulByte(NulIn where)
{
    // Only two places are told apart: a tag or comment, and a content.
    const char* const in = where == NulIn::tag ? "In einem Tag oder Kommentar" : "In einem Inhalt";
    return std::string(in) + " steht das Byte 00 (ein Nullbyte), das in einer Tippdatei nicht vorkommen darf.";
}

std::string unsupportedEncoding(std::string_view value)
{
    // Quoting faults are reported first; only a correctly quoted value is judged by its name.
    const std::string problem = quotingProblem("encoding", value);
    if (!problem.empty())
        return problem + "; erwartet wird encoding='UTF-8' oder encoding=\"UTF-8\".";
    const std::string_view name = unquoted(value);
    const std::string named = "Die Deklaration nennt die Kodierung " + quoted(name);
    // A name that matches UTF-8 or ASCII apart from case gets the casing sentence; any other name
    // the advice to declare UTF-8.
    if (equalIgnoringCase(name, "UTF-8") || equalIgnoringCase(name, "ASCII"))
        return named + "; erlaubt sind UTF-8 und ASCII, ganz groß oder ganz klein geschrieben.";
    return named + "; erlaubt sind nur UTF-8 und ASCII, und die Datei ist als UTF-8 lesbar: Nennen Sie in der "
                   "Deklaration UTF-8.";
}

// The XML declaration.

std::string declarationVersionMissing(std::string_view rest)
{
    // rest is the text after "<?xml ". For "version =" attributeName stops at the blank and yields
    // "version", and offset 7 names that blank; the size test makes sure offset 7 exists.
    if (rest.empty())
        return "Nach „<?xml “ fehlt „version=“.";
    if (attributeName(rest) == "version" && rest.size() > 7)
        return "Nach „version“ steht " + characterAt(rest, 7) + "; erwartet wird direkt „=“.";
    return "Nach „<?xml “ wird „version=“ erwartet, gefunden wurde " + foundInDeclaration(rest) + ".";
}

std::string declarationVersionValue(std::string_view rest)
{
    // Both sentences end with the same expected values.
    const std::string expected = "; erwartet wird '1.0' oder \"1.0\".";
    const std::string problem = quotingProblem("version", rest);
    if (!problem.empty())
        return problem + expected;
    // The quotes are right, so only the value itself is wrong.
    return "Die Version der Deklaration lautet " + quoted(unquoted(rest)) + expected;
}

std::string declarationAttribute(std::string_view afterVersion)
{
    const std::string expected = "„encoding=“ oder das Ende „?>“";
    // afterVersion begins right after the version's closing quote; with at most one byte left the
    // sentence reports a declaration ending without its '?'.
    if (afterVersion.size() <= 1)
        return "Nach der Version wird " + expected + " erwartet; die Deklaration endet ohne „?“.";
    // No blank after the version: "encoding=" glued on gets its own sentence, any other character
    // is named.
    if (!isWhitespace(afterVersion[0])) {
        if (afterVersion.substr(0, 9) == "encoding=")
            return "Zwischen der Version und „encoding=“ fehlt ein Leerzeichen.";
        return "Nach der Version steht " + characterAt(afterVersion, 0) +
               "; erwartet wird das Ende „?>“ oder ein Leerzeichen und „encoding=“.";
    }
    const std::string_view rest = afterVersion.substr(1);
    // After one blank, "encoding" followed by something other than '=' names that character at
    // offset 8; the size test makes sure it exists.
    if (attributeName(rest) == "encoding" && rest.size() > 8)
        return "Nach „encoding“ steht " + characterAt(rest, 8) + "; erwartet wird direkt „=“.";
    return "Nach der Version wird " + expected + " erwartet, gefunden wurde " + foundInDeclaration(rest) + ".";
}

std::string declarationEnd(std::string_view rest)
{
    // An empty rest means the declaration text ended before its "?>".
    if (rest.empty())
        return "Nach der Kodierung wird das Ende „?>“ erwartet; die Deklaration endet ohne „?“.";
    return "Nach der Kodierung wird das Ende „?>“ erwartet, gefunden wurde " + foundInDeclaration(rest) + ".";
}

std::string declarationMisplaced()
{
    return "Die XML-Deklaration <?xml …?> muss ganz am Anfang der Datei stehen, ohne Leerraum oder Kommentar "
           "davor.";
}

// Tags, comments and the text between them.

std::string unexpectedElement(std::string_view expected, const Tags& alsoExpected, std::string_view found)
{
    // Lists every tag that would have been accepted at this place.
    return "Erwartet wird " + tagList(expected, alsoExpected) + ", gefunden wurde " + tag(found) + ".";
}

std::string tagMisspelt(std::string_view expected, std::string_view found, bool onlyCase)
{
    // onlyCase selects the sentence that case matters over the misspelling one.
    return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) +
           (onlyCase ? "; Groß- und Kleinschreibung zählen." : "; der Name ist falsch geschrieben.");
}

std::string tagWithAttributes(std::string_view expected, std::string_view found)
{
    // When found without trailing blanks is as long as expected, only blanks or one stray part
    // follow the name: for expected "wsArt" and found "wsArt " offset 5 names the blank. Otherwise
    // the tag is said to carry attributes.
    if (withoutTrailingWhitespace(found).size() == expected.size())
        return "Im Tag " + tag(found) + " steht " + characterAt(found, expected.size()) +
               " vor „>“; erwartet wird " + tag(expected) + ".";
    return "Das Tag " + tag(found) + " trägt Attribute; erwartet wird " + tag(expected) + " ohne Attribute.";
}

std::string tagSelfClosing(std::string_view expected, std::string_view found)
{
    // Spells out the expected form: opening tag, content, closing tag.
    return tag(found) + " ist ein leeres Element ohne Inhalt; erwartet wird " + tag(expected) +
           ", dann der Inhalt und " + tag("/" + std::string(expected)) + ".";
}

std::string closingTagExpected(std::string_view expected, const Tags& alsoExpected, std::string_view found)
{
    const std::string sentence = "Erwartet wird " + tagList(expected, alsoExpected) + ", gefunden wurde " + tag(found);
    // A found opening tag (no leading '/') where a closing one was due means the element before it
    // was left open.
    if (!found.empty() && found[0] != '/')
        return sentence + ": Das Element davor wurde nicht geschlossen.";
    return sentence + ".";
}

std::string closingTagMissing(std::string_view element, std::string_view value, std::string_view next)
{
    // The value is shown without trailing blanks and capped at 40 characters.
    return "Nach " + quoted(withoutTrailingWhitespace(value), 40) + " fehlt " + tag("/" + std::string(element)) +
           "; es folgt schon " + tag(next) + ".";
}

std::string tagNotClosed(std::string_view tagText)
{
    // headOf bounds the copy, since an unclosed tag runs to the end of the file.
    return "Das Tag " + quoted("<" + std::string(headOf(tagText))) +
           " wird nicht mit „>“ geschlossen, bevor die Datei endet.";
}

std::string commentNotClosed(std::string_view tagText)
{
    return "Der Kommentar " + quoted("<" + std::string(headOf(tagText))) +
           " wird nicht mit „-->“ geschlossen, bevor die Datei endet.";
}

std::string commentBroken(std::string_view found)
{
    // The '>' is appended only when headOf kept the whole text; a cut text ends in the ellipsis
    // from shown() instead.
    return quoted("<" + std::string(headOf(found)) + (headOf(found).size() < found.size() ? "" : ">")) +
           " ist kein vollständiger Kommentar: Ein Kommentar endet am ersten „>“, und davor muss „--“ stehen.";
}

std::string commentInContent(std::string_view element, std::string_view before)
{
    // Says whether the comment stands before any content or after the quoted part of it.
    const std::string where = before.empty() ? " vor dem Inhalt" : " nach " + quoted(before);
    return "In " + tag(element) + " steht" + where +
           " ein Kommentar; Kommentare dürfen zwischen Tags stehen, nicht im Inhalt eines Elements.";
}

std::string cdataInContent(std::string_view element)
{
    return "In " + tag(element) +
           " steht ein CDATA-Abschnitt <![CDATA[…]]>; erwartet wird der Inhalt als einfacher Text, ohne CDATA.";
}

std::string textOutsideTags(std::string_view text)
{
    // textAt names an invisible first character, e.g. a no-break space, instead of quoting it.
    return "Zwischen den Tags steht " + textAt(text) +
           "; dort sind nur Leerzeichen, Tabulatoren und Zeilenumbrüche erlaubt.";
}

std::string fileEndsEarly()
{
    return "Die Datei endet, bevor das Dokument mit </qarn> geschlossen wurde; es fehlen noch Tags.";
}

std::string fileEndsInContent(std::string_view element, std::string_view before)
{
    // Trailing blanks are dropped first, so content of blanks only counts as none and gives the
    // "directly after" sentence.
    before = withoutTrailingWhitespace(before);
    if (before.empty())
        return "Die Datei endet direkt nach " + tag(element) + "; es fehlen der Inhalt und die schließenden Tags.";
    return "Die Datei endet in " + tag(element) + " nach " + quoted(before) +
           "; es fehlen der Rest des Inhalts und die schließenden Tags.";
}

std::string contentAfterRoot(std::string_view text)
{
    return "Nach </qarn> steht noch " + textAt(text) + "; nach dem Ende des Dokuments ist nur Leerraum erlaubt.";
}

std::string tagOfOtherGame(std::string_view found, const lvxGames::Game& owner, const lvxGames::Game& file)
{
    // owner is the game whose tickets hold the found element, file the game <wsArt> named; the
    // hint ends with the tip tag the file's tickets should hold.
    return "Das Element " + tag(found) + " gehört zu " + owner.name + " (wsArt " + str(static_cast<unsigned>(owner.wsArt)) +
           "), doch <wsArt> nennt " + str(static_cast<unsigned>(file.wsArt)) + " (" + file.name +
           "); die Scheine dieser Datei enthalten " + tag(file.tipTag) + ".";
}

// The header.

std::string headerElementTwice(std::string_view found)
{
    return tag(found) + " steht doppelt im Kopf; jedes Element des Kopfes steht höchstens einmal.";
}

std::string headerElementTooLate(std::string_view found, std::string_view before)
{
    // Appends the whole header order so that the reader sees where the element belongs.
    return tag(found) + " muss vor " + tag(before) + " stehen; " + headerOrder() + ".";
}

std::string headerElementTooEarly(std::string_view expected, std::string_view found)
{
    // Same order sentence, plus that each element stands at most once.
    return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) + "; " + headerOrder() +
           ", jedes höchstens einmal.";
}

std::string versionUnknown(std::string_view versionText)
{
    // The allowed versions are fixed text here, not read from the rows of games.h, so a change
    // there must be repeated here.
    const std::string allowed = "erlaubt sind 3 für Lotto und Toto und 4 für Zahlen und Sterne.";
    // An empty version text gets its own sentence instead of empty quotes.
    if (versionText.empty())
        return "Die Version ist leer; " + allowed;
    return "Die Version " + quoted(versionText) + " gibt es nicht; " + allowed;
}

std::string versionMismatch(std::uint32_t major, int wsArt)
{
    const lvxGames::Game* game = lvxGames::gameOf(wsArt);
    const std::string found = "Die Version " + str(major) + " passt nicht zu wsArt " +
                              str(static_cast<unsigned>(wsArt)) + " (" + ticketTypeName(wsArt) + ")";
    // Picks the sentence by the version the game's row asks for; a game of version 4 gets the star
    // sentence, any other the lotto and toto one.
    if (game != nullptr && game->version == 4)
        return found + "; Scheine mit Zahlen und Sternen verlangen die Version 4.";
    return found + "; Lotto und Toto verlangen die Version 3.";
}

std::string forTicketType(int wsArt)
{
    // Starts with a blank because checkNumber appends it after the range, e.g. "1 bis 10 für Lotto
    // (wsArt 17)".
    return " für " + ticketTypeName(wsArt) + " (wsArt " + str(static_cast<unsigned>(wsArt)) + ")";
}

std::string valueEmpty(std::string_view element, std::string_view range)
{
    return tag(element) + " ist leer; erwartet wird eine Zahl von " + std::string(range) + ".";
}

std::string valueNotANumber(std::string_view element, std::string_view content, std::size_t badOffset,
                            std::string_view range)
{
    // Quotes the whole content and names the first non-digit at badOffset.
    return "In " + tag(element) + " " + quoted(content) + " steht " + characterAt(content, badOffset) +
           "; erwartet wird eine Zahl nur aus Ziffern, von " + std::string(range) + ".";
}

std::string valueOutOfRange(std::string_view element, std::string_view content, bool tooLarge,
                            std::string_view range)
{
    // tooLarge is false only for a value of zero, the one value below the range that checkNumber
    // can read.
    return tag(element) + " " + shown(content, 30) + (tooLarge ? " ist zu groß" : " ist zu klein") +
           "; erlaubt sind " + std::string(range) + ".";
}

std::string wsArtFormat(std::string_view content)
{
    const std::string expected = "; erwartet werden genau 2 Ziffern: 17, 28 oder 34.";
    // Names the first non-digit; when all are digits the length alone is wrong.
    for (std::size_t i = 0; i < content.size(); ++i)
        if (content[i] < '0' || content[i] > '9')
            return "In <wsArt> " + quoted(content) + " steht " + characterAt(content, i) + expected;
    return "In <wsArt> steht " + quoted(content) + expected;
}

std::string wsArtUnknown(std::string_view content)
{
    // checkWsArt sends only two digits here, so two characters show the whole code.
    return "Den Code " + shown(content, 2) +
           " in <wsArt> gibt es nicht; erlaubt sind 17 (Lotto), 28 (Toto) und 34 (Zahlen und Sterne).";
}

std::string filterCodeCharacter(std::string_view code, std::size_t badOffset)
{
    // Names the offending character inside its own code, not inside the whole filter.
    return "Im Filtercode " + quoted(code) + " steht " + characterAt(code, badOffset) +
           "; erlaubt sind Ziffern und die Großbuchstaben A bis Z.";
}

std::string filterSeparator(std::string_view content, std::size_t offset)
{
    // checkFilter passes start + i, an offset into the whole content, for a separator-like byte
    // right after four good characters.
    return "Zwischen den Filtercodes steht " + characterAt(content, offset) +
           "; erwartet wird ein Komma zwischen den Codes.";
}

std::string filterCodeLength(std::string_view code)
{
    // Counts bytes of the code; by this point checkFilter has allowed only digits and capital
    // letters, so bytes and characters agree.
    return "Der Filtercode " + quoted(code) + " hat " + str(code.size()) + " Zeichen, erwartet werden 4.";
}

std::string filterCodeMissing(MissingFilterCode where)
{
    // afterLastComma breaks out to the final return, so every value yields a sentence.
    switch (where) {
    case MissingFilterCode::beforeFirstComma:
        return "Vor dem ersten Komma fehlt ein Filtercode aus 4 Zeichen.";
    case MissingFilterCode::betweenCommas:
        return "Auf ein Komma folgt gleich das nächste; dazwischen fehlt ein Filtercode aus 4 Zeichen.";
    case MissingFilterCode::afterLastComma:
        break;
    }
    return "Nach dem letzten Komma fehlt ein Filtercode aus 4 Zeichen.";
}

std::string filterTooMany(std::size_t maxCodes)
{
    // The comma after the last allowed code already exceeds the limit.
    return "Nach dem " + str(maxCodes) + ". Filtercode folgt ein Komma; erlaubt sind höchstens " + str(maxCodes) +
           " Codes.";
}

// The body.

std::string jokerTwice()
{
    return "Der Block <joker> steht doppelt; erlaubt ist er höchstens einmal, vor dem ersten <schein>.";
}

std::string jokerMisplaced()
{
    return "Der Block <joker> steht nach einem Schein; er gehört vor den ersten <schein>.";
}

std::string jokerElementTwice(std::string_view found)
{
    return tag(found) + " steht doppelt; im Block <joker> steht es höchstens einmal.";
}

std::string jokerMaximumFirst()
{
    return "<maximaleJokerAnzahl> steht vor <anzahlJokerProSchein>; der Block <joker> beginnt mit "
           "<anzahlJokerProSchein>.";
}

std::string ticketEmpty(std::string_view tipTag)
{
    return "Der Schein enthält keinen Tipp; erwartet wird mindestens ein " + tag(tipTag) + ".";
}

std::string tooManyTips(std::string_view tipTag, int maxTips)
{
    return "Der Schein enthält mehr als " + str(static_cast<unsigned>(maxTips)) + " " + tag(tipTag) +
           "; erlaubt sind höchstens " + str(static_cast<unsigned>(maxTips)) + ".";
}

std::string torwetteWithoutToto()
{
    return "Vor dem <torwetteTipp> steht kein <totoTipp>; ein Schein beginnt mit 1 bis 13 Toto-Tipps.";
}

std::string torwetteTwice()
{
    return "Der Schein enthält einen weiteren <torwetteTipp>; erlaubt ist höchstens einer.";
}

std::string totoAfterTorwette()
{
    return "Ein <totoTipp> steht nach dem <torwetteTipp>; der Torwette-Tipp muss der letzte Tipp des Scheins sein.";
}

// Number lists.

std::string tooFewNumbers(const NumberList& list, std::uint32_t found)
{
    // Zero found gets the "empty" sentence with the expected count.
    if (found == 0)
        return listName(list) + " ist leer, erwartet werden " + numbers(list.count) + ".";
    return listName(list) + " hat " + numbers(found) + ", erwartet werden " + str(list.count) + ".";
}

std::string tooManyNumbers(const NumberList& list)
{
    // Says only "more than", since the check stops at the first number too many.
    return listName(list) + " hat mehr als " + numbers(list.count) + ", erwartet werden " + str(list.count) + ".";
}

std::string numberTooLarge(const NumberList& list, std::string_view number)
{
    return "Die Zahl " + std::string(number) + " ist zu groß: " + listRange(list) + ".";
}

std::string notATwoDigitNumber(const NumberList& list, std::string_view piece)
{
    // The range comes from the list, so the two star lists and the lotto list each show their own
    // maximum.
    return "Statt einer zweistelligen Zahl steht hier " + quoted(piece) + "; erwartet werden Zahlen von 01 bis " +
           str(list.maxValue) + " mit je einem Komma dazwischen.";
}

std::string numberZero(const NumberList& list, std::string_view number)
{
    return "Die Zahl " + std::string(number) + " gibt es nicht: " + listRange(list) + ".";
}

std::string oneDigitNumber(char digit)
{
    const std::string one(1, digit);
    // Shows the corrected form, e.g. digit '7' gives "07".
    return "Die Zahl " + one + " ist einstellig; Zahlen unter 10 werden mit führender Null geschrieben, also 0" +
           one + ".";
}

std::string numberTooLong(std::string_view number, char nextDigit)
{
    // Every number is exactly two digits, so a third digit is named after the two read.
    return "Nach " + std::string(number) + " folgt noch die Ziffer " + std::string(1, nextDigit) +
           "; jede Zahl hat genau 2 Ziffern.";
}

std::string notANumber(std::string_view text, std::size_t offset)
{
    return "Statt einer Ziffer steht hier " + characterAt(text, offset) +
           "; erwartet werden zweistellige Zahlen mit je einem Komma dazwischen.";
}

std::string separatorNotComma(std::string_view number, std::string_view text, std::size_t offset)
{
    // number is the last number read, text and offset point at the wrong separator.
    return "Nach " + std::string(number) + " steht " + characterAt(text, offset) + "; erwartet wird ein Komma.";
}

std::string blankInList(std::string_view text, std::size_t offset)
{
    return "In der Zahlenliste steht " + characterAt(text, offset) +
           "; sie darf keine Leerzeichen, Tabulatoren oder Zeilenumbrüche enthalten.";
}

std::string numbersNotAscending(std::string_view number, std::string_view previous)
{
    // Both numbers are shown as written in the file.
    return "Die Zahl " + std::string(number) + " steht nach " + std::string(previous) +
           "; die Zahlen eines Tipps müssen aufsteigend sortiert sein.";
}

std::string numberRepeated(std::string_view number)
{
    return "Die Zahl " + std::string(number) + " steht doppelt; jede Zahl darf nur einmal vorkommen.";
}

std::string textAfterNumbers(const NumberList& list, std::string_view rest)
{
    // Names the expected count as the ordinal of the last number.
    return "Nach der " + str(list.count) + ". und letzten Zahl steht noch " + textAt(rest) + ".";
}

// Toto and torwette texts.

std::string totoTooShort(std::size_t length)
{
    // Symbols are single characters followed by commas: "1,X,2" (length 5) and "1,X,2," (length 6)
    // both give 3 symbols; length 0 gives the empty sentence.
    const std::size_t symbols = (length + 1) / 2;
    if (symbols == 0)
        return "Der Toto-Tipp ist leer; erwartet werden 18 Zeichen (1, 2, X oder -) mit Kommas dazwischen.";
    return "Der Toto-Tipp endet nach dem " + str(symbols) +
           ". Zeichen; erwartet werden 18 Zeichen (1, 2, X oder -) mit Kommas dazwischen.";
}

std::string totoSymbol(std::size_t place, std::string_view text, std::size_t offset)
{
    // place counts the 18 places from 1.
    return "Auf Platz " + str(place) + " des Toto-Tipps steht " + characterAt(text, offset) +
           "; erlaubt sind 1, 2 und X (groß geschrieben), auf den Plätzen 6 bis 18 auch der Strich -.";
}

std::string totoDashInFirstFive(std::size_t place)
{
    return "Auf Platz " + str(place) +
           " des Toto-Tipps steht ein Strich; auf den Plätzen 1 bis 5 sind nur 1, 2 und X erlaubt.";
}

std::string totoTooManyDashes(std::size_t place)
{
    // The sixth dash is the first too many.
    return "Auf Platz " + str(place) + " steht der 6. Strich des Toto-Tipps; ein Toto-Tipp hat genau 5 Striche.";
}

std::string totoTooFewDashes(int dashes)
{
    // Words the count in German, singular for one, a word for none.
    const std::string found = dashes == 0   ? "keinen Strich"
                              : dashes == 1 ? "1 Strich"
                                            : str(static_cast<unsigned>(dashes)) + " Striche";
    return "Der Toto-Tipp hat " + found +
           ", erwartet werden genau 5: Von den 18 Plätzen werden 13 getippt, und je ein Strich (-) füllt die 5 "
           "übrigen, auf den Plätzen 6 bis 18.";
}

std::string totoSeparator(std::size_t place, std::string_view text, std::size_t offset)
{
    return "Nach Platz " + str(place) + " des Toto-Tipps steht " + characterAt(text, offset) +
           "; erwartet wird ein Komma.";
}

std::string totoTooLong(std::string_view rest)
{
    return "Nach dem 18. Zeichen des Toto-Tipps steht noch " + textAt(rest) + "; erwartet werden genau 18.";
}

std::string torwetteTooShort(std::size_t length)
{
    // Pairs take three bytes with their comma.
    const std::string expected = "; erwartet werden 5 Paare aus 0, 1, 2 oder + mit Kommas dazwischen.";
    if (length == 0)
        return "Der Torwette-Tipp ist leer" + expected;
    // "01,2+" (length 5) gives 2 pairs and 5 % 3 = 2, "after 2 pairs"; "01,2" (length 4) gives 1
    // pair and remainder 1, "after the 1st character of pair 2"; "0" gives remainder 1 and pair 1.
    const std::size_t pairs = (length + 1) / 3;
    if (length % 3 == 1)
        return "Der Torwette-Tipp endet nach dem 1. Zeichen seines " + str(pairs + 1) + ". Paares" + expected;
    return "Der Torwette-Tipp endet nach " + str(pairs) + (pairs == 1 ? " Paar" : " Paaren") + expected;
}

std::string torwetteSymbol(std::size_t pair, std::string_view text, std::size_t offset)
{
    return "Im " + str(pair) + ". Paar des Torwette-Tipps steht " + characterAt(text, offset) +
           "; erlaubt sind 0, 1, 2 und +.";
}

std::string torwettePairShort(std::size_t pair, std::size_t symbols)
{
    // symbols is 0 or 1; two would make a whole pair.
    return "Das " + str(pair) + ". Paar des Torwette-Tipps " + (symbols == 0 ? "ist leer" : "hat nur 1 Zeichen") +
           "; jedes Paar hat 2 Zeichen aus 0, 1, 2 und +.";
}

std::string torwetteSeparator(std::size_t pair, std::string_view text, std::size_t offset)
{
    // pair names the pair after which the wrong separator stands.
    return "Nach dem " + str(pair) + ". Paar des Torwette-Tipps steht " + characterAt(text, offset) +
           "; erwartet wird ein Komma.";
}

std::string torwetteTooLong(std::string_view rest)
{
    // textAt names an invisible start of the rest instead of quoting it.
    return "Nach dem 5. Paar des Torwette-Tipps steht noch " + textAt(rest) + "; erwartet werden genau 5 Paare.";
}

}  // namespace lvxHints
