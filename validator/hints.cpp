#include "hints.h"

#include <cstdio>

#include "utf8.h"

namespace lvxHints {

namespace {

std::string str(std::uint64_t number)
{
    return std::to_string(number);
}


// The text shown inside a sentence: control characters as the symbols of the
// Control Pictures block, so that a hint stays on one line.
std::string shown(std::string_view text, std::size_t maxCharacters)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters == maxCharacters) {
            out += "…";
            break;
        }
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!sequence.well)
            out += "\xEF\xBF\xBD";  // U+FFFD
        else if (byte < 0x20)
            utf8::append(out, 0x2400 + byte);
        else if (byte == 0x7F)
            utf8::append(out, 0x2421);
        else
            out.append(text.substr(i, sequence.length));
        i += sequence.length;
        ++characters;
    }
    return out;
}

// The list a number belongs to, and its range.
std::string listRange(const NumberList& list)
{
    const std::string range = "01 bis " + str(list.maxValue);
    if (list.count == 6)
        return "Lotto-Zahlen gehen von " + range;
    if (list.count == 5)
        return "die Zahlen in <emTippZahl> gehen von " + range;
    return "die Sternzahlen in <emTippStern> gehen von " + range;
}

std::string listName(const NumberList& list)
{
    if (list.count == 6)
        return "Der Tipp";
    if (list.count == 5)
        return "Die Zahlenliste";
    return "Die Sternliste";
}

std::string numbers(std::uint32_t count)
{
    return count == 1 ? "1 Zahl" : str(count) + " Zahlen";
}

const char* ticketTypeName(int wsArt)
{
    switch (wsArt) {
    case 17: return "Lotto";
    case 28: return "Toto";
    default: return "Zahlen und Sterne";
    }
}

}  // namespace

std::string quoted(std::string_view text, std::size_t maxCharacters)
{
    return "„" + shown(text, maxCharacters) + "“";
}

std::string characterAt(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return "das Ende des Textes";
    switch (text[offset]) {
    case ' ': return "ein Leerzeichen";
    case '\t': return "ein Tabulator";
    case '\n': return "ein Zeilenumbruch";
    case '\r': return "ein Wagenrücklauf (CR)";
    default: return quoted(text.substr(offset, utf8::sequenceAt(text, offset).length));
    }
}

std::string tag(std::string_view name)
{
    return "<" + shown(name, 40) + ">";
}

std::string hexBytes(std::string_view bytes)
{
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
    const std::size_t folderEnd = name.find_last_of("/\\");
    const std::string_view base = folderEnd == std::string_view::npos ? name : name.substr(folderEnd + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos)
        return "Der Dateiname " + quoted(base) + " hat keine Endung; erwartet wird die Endung „.lvx“.";
    const std::string_view ending = base.substr(dot);
    std::string lower(ending);
    for (char& c : lower)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == ".lvx")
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
    const std::string limit = "4.194.304";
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
    return "hier beginnt der 1001. Schein der Datei; erlaubt sind höchstens 1000.";
}

// The encoding.

std::string fileEmpty(bool startsWithEndOfInput)
{
    if (startsWithEndOfInput)
        return "Die Datei beginnt mit dem Byte 1A, das die Eingabe beendet; erwartet wird ein XML-Dokument in "
               "UTF-8 oder ASCII.";
    return "Die Datei ist leer; erwartet wird ein XML-Dokument in UTF-8 oder ASCII.";
}

std::string utf16OrUtf32(std::string_view firstBytes)
{
    if (!firstBytes.empty() && firstBytes[0] == '\0')
        return "Die Datei beginnt mit dem Byte 00, wie ein Text in UTF-16 oder UTF-32; erwartet wird UTF-8 oder "
               "ASCII.";
    return "Die Datei beginnt mit " + hexBytes(firstBytes.substr(0, 2)) +
           ", der Markierung von UTF-16 oder UTF-32; erwartet wird UTF-8 oder ASCII.";
}

std::string brokenByteOrderMark(std::string_view firstBytes)
{
    if (firstBytes.size() < 3)
        return "Die Datei endet nach " + hexBytes(firstBytes) +
               ", mitten in der UTF-8-Markierung EF BB BF.";
    return "Die Datei beginnt mit " + hexBytes(firstBytes.substr(0, 3)) +
           "; die UTF-8-Markierung lautet vollständig EF BB BF.";
}

std::string strayByte(unsigned char byte)
{
    return "das Byte " +
           hexBytes(std::string_view(reinterpret_cast<const char*>(&byte), 1)) +
           " gehört zu keinem UTF-8-Zeichen.";
}

std::string missingContinuation(std::string_view bytes)
{
    const int expected = utf8::followingBytes(static_cast<unsigned char>(bytes[0]));
    const std::string start = bytes.size() == 1 ? "das Byte " + hexBytes(bytes) : "die Bytes " + hexBytes(bytes);
    return start + " beginnt ein UTF-8-Zeichen aus " + str(static_cast<unsigned>(expected + 1)) +
           " Bytes, doch danach fehlt ein Folgebyte von 80 bis BF.";
}

std::string cutCharacter(std::string_view bytes)
{
    return "die Datei endet mitten im UTF-8-Zeichen, das mit " +
           hexBytes(bytes) + " beginnt.";
}

std::string nulByte(NulIn where)
{
    const char* const in = where == NulIn::tag ? "in einem Tag oder Kommentar" : "in einem Inhalt";
    return std::string(in) + " steht das Byte 00 (ein Nullbyte), das in einer Tippdatei nicht vorkommen darf.";
}

std::string unsupportedEncoding(std::string_view value)
{
    return "Die Deklaration nennt die Kodierung " + quoted(value) +
           "; erlaubt sind UTF-8 und ASCII, ganz groß oder ganz klein geschrieben.";
}

// The XML declaration.

std::string declarationVersionMissing(std::string_view found)
{
    if (found.empty())
        return "Nach „<?xml “ fehlt „version=“.";
    return "Nach „<?xml “ wird „version=“ erwartet, gefunden wurde " + quoted(found) + ".";
}

std::string declarationVersionValue(std::string_view found)
{
    return "Die Version der Deklaration lautet " + quoted(found) + "; erwartet wird '1.0' oder \"1.0\".";
}

std::string declarationAttribute(std::string_view found)
{
    if (found.empty())
        return "Nach der Version wird „encoding=“ oder das Ende „?>“ erwartet; die Deklaration endet ohne „?“.";
    return "Nach der Version wird „encoding=“ oder das Ende „?>“ erwartet, gefunden wurde " + quoted(found) + ".";
}

std::string declarationEnd(std::string_view found)
{
    if (found.empty())
        return "Nach der Kodierung wird das Ende „?>“ erwartet; die Deklaration endet ohne „?“.";
    return "Nach der Kodierung wird das Ende „?>“ erwartet, gefunden wurde " + quoted(found) + ".";
}

std::string declarationMisplaced()
{
    return "Die XML-Deklaration <?xml …?> muss ganz am Anfang der Datei stehen, ohne Leerraum oder Kommentar "
           "davor.";
}

// Tags, comments and the text between them.

std::string unexpectedElement(std::string_view expected, std::string_view found)
{
    return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) + ".";
}

std::string tagMisspelt(std::string_view expected, std::string_view found, bool onlyCase)
{
    return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) +
           (onlyCase ? "; Groß- und Kleinschreibung zählen." : "; der Name ist falsch geschrieben.");
}

std::string tagWithAttributes(std::string_view expected, std::string_view found)
{
    return "Das Tag " + tag(found) + " trägt Attribute oder Leerzeichen; erwartet wird " + tag(expected) + ".";
}

std::string closingTagExpected(std::string_view expected, std::string_view found)
{
    if (!found.empty() && found[0] != '/')
        return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) +
               ": das Element davor wurde nicht geschlossen.";
    return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) + ".";
}

std::string tagNotClosed(std::string_view tagText)
{
    return "Das Tag " + quoted("<" + std::string(tagText)) + " wird nicht mit „>“ geschlossen, bevor die Datei endet.";
}

std::string commentNotClosed(std::string_view tagText)
{
    return "Der Kommentar " + quoted("<" + std::string(tagText)) +
           " wird nicht mit „-->“ geschlossen, bevor die Datei endet.";
}

std::string commentBroken(std::string_view found)
{
    return quoted("<" + std::string(found) + ">") +
           " ist kein vollständiger Kommentar: ein Kommentar endet am ersten „>“, und davor muss „--“ stehen.";
}

std::string textOutsideTags(std::string_view text)
{
    return "Zwischen den Tags steht " + quoted(text) +
           "; dort sind nur Leerzeichen, Tabulatoren und Zeilenumbrüche erlaubt.";
}

std::string fileEndsEarly()
{
    return "Die Datei endet, bevor das Dokument mit </qarn> geschlossen wurde; es fehlen noch Tags.";
}

std::string contentAfterRoot(std::string_view text)
{
    return "Nach </qarn> steht noch " + quoted(text) + "; nach dem Ende des Dokuments ist nur Leerraum erlaubt.";
}

// The header.

std::string headerOrder(std::string_view expected, std::string_view found)
{
    return "Erwartet wird " + tag(expected) + ", gefunden wurde " + tag(found) +
           "; die Elemente des Kopfes stehen in der Reihenfolge versionsNr, kundenNr, spielID, wsArt, tnDauer, "
           "filter, jedes höchstens einmal.";
}

std::string versionUnknown(std::string_view versionText)
{
    const std::string allowed = "erlaubt sind 3 für Lotto und Toto und 4 für Zahlen und Sterne.";
    if (versionText.empty())
        return "Die Version ist leer; " + allowed;
    return "Die Version " + quoted(versionText) + " gibt es nicht; " + allowed;
}

std::string versionMismatch(std::uint32_t major, int wsArt)
{
    const std::string found = "Die Version " + str(major) + " passt nicht zu wsArt " + str(static_cast<unsigned>(wsArt)) +
                              " (" + ticketTypeName(wsArt) + ")";
    if (wsArt == 34)
        return found + "; Scheine mit Zahlen und Sternen verlangen die Version 4.";
    return found + "; Lotto und Toto verlangen die Version 3.";
}

std::string forTicketType(int wsArt)
{
    return std::string(" für ") + ticketTypeName(wsArt) + " (wsArt " + str(static_cast<unsigned>(wsArt)) + ")";
}

std::string valueEmpty(std::string_view element, std::string_view range)
{
    return tag(element) + " ist leer; erwartet wird eine Zahl von " + std::string(range) + ".";
}

std::string valueNotANumber(std::string_view element, std::string_view content, std::size_t badOffset,
                            std::string_view range)
{
    return "In " + tag(element) + " " + quoted(content) + " steht " + characterAt(content, badOffset) +
           "; erwartet wird eine Zahl aus Ziffern allein, von " + std::string(range) + ".";
}

std::string valueOutOfRange(std::string_view element, std::string_view content, bool tooLarge,
                            std::string_view range)
{
    return tag(element) + " " + shown(content, 30) + (tooLarge ? " ist zu groß" : " ist zu klein") +
           "; erlaubt sind " + std::string(range) + ".";
}

std::string wsArtFormat(std::string_view content)
{
    return "In <wsArt> steht " + quoted(content) + "; erwartet werden genau zwei Ziffern: 17, 28 oder 34.";
}

std::string wsArtUnknown(std::string_view content)
{
    return "wsArt " + shown(content, 2) +
           " gibt es nicht; erlaubt sind 17 (Lotto), 28 (Toto) und 34 (Zahlen und Sterne).";
}

std::string filterCodeCharacter(std::string_view code, std::size_t badOffset)
{
    return "Im Filtercode " + quoted(code) + " steht " + characterAt(code, badOffset) +
           "; erlaubt sind Ziffern und die Großbuchstaben A bis Z.";
}

std::string filterCodeLength(std::string_view code)
{
    return "Der Filtercode " + quoted(code) + " hat " + str(code.size()) + " Zeichen, erwartet werden 4.";
}

std::string filterCodeMissing(MissingFilterCode where)
{
    switch (where) {
    case MissingFilterCode::beforeFirstComma:
        return "Vor dem ersten Komma fehlt ein Filtercode aus 4 Zeichen.";
    case MissingFilterCode::betweenCommas:
        return "Zwischen zwei Kommas fehlt ein Filtercode aus 4 Zeichen.";
    case MissingFilterCode::afterLastComma:
        break;
    }
    return "Nach dem letzten Komma fehlt ein Filtercode aus 4 Zeichen.";
}

std::string filterTooMany(std::size_t maxCodes)
{
    return "Nach dem " + str(maxCodes) + ". Filtercode folgt ein Komma; erlaubt sind höchstens " + str(maxCodes) +
           " Codes.";
}

// The body.

std::string jokerTwice()
{
    return "Der Block <joker> steht ein zweites Mal; erlaubt ist er höchstens einmal, vor dem ersten <schein>.";
}

std::string jokerMisplaced()
{
    return "Der Block <joker> steht nach einem Schein; er gehört vor den ersten <schein>.";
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
    return "Der Schein enthält einen zweiten <torwetteTipp>; erlaubt ist höchstens einer.";
}

std::string totoAfterTorwette()
{
    return "Ein <totoTipp> steht nach dem <torwetteTipp>; der Torwette-Tipp muss der letzte Tipp des Scheins sein.";
}

// Number lists.

std::string tooFewNumbers(const NumberList& list, std::uint32_t found)
{
    if (found == 0)
        return listName(list) + " ist leer, erwartet werden " + numbers(list.count) + ".";
    return listName(list) + " hat " + numbers(found) + ", erwartet werden " + str(list.count) + ".";
}

std::string tooManyNumbers(const NumberList& list)
{
    return listName(list) + " hat mehr als " + numbers(list.count) + ", erwartet werden " + str(list.count) + ".";
}

std::string numberTooLarge(const NumberList& list, std::string_view number)
{
    const bool twoDigits = number.size() == 2 && number[1] >= '0' && number[1] <= '9';
    if (!twoDigits)
        return "Eine Zahl, die mit " + std::string(number.substr(0, 1)) + " beginnt, ist zu groß: " +
               listRange(list) + ".";
    return "Die Zahl " + std::string(number) + " ist zu groß: " + listRange(list) + ".";
}

std::string numberZero(const NumberList& list)
{
    return "Die Zahl 00 gibt es nicht: " + listRange(list) + ".";
}

std::string oneDigitNumber(char digit)
{
    const std::string one(1, digit);
    return "Die Zahl " + one + " hat nur eine Ziffer; Zahlen unter 10 werden mit führender Null geschrieben, also 0" +
           one + ".";
}

std::string numberTooLong(std::string_view number, char nextDigit)
{
    return "Nach " + std::string(number) + " folgt noch die Ziffer " + std::string(1, nextDigit) +
           "; jede Zahl hat genau zwei Ziffern.";
}

std::string notANumber(std::string_view text, std::size_t offset)
{
    return "Statt einer Ziffer steht hier " + characterAt(text, offset) +
           "; erwartet werden zweistellige Zahlen mit je einem Komma dazwischen.";
}

std::string separatorNotComma(std::string_view number, std::string_view text, std::size_t offset)
{
    return "Nach " + std::string(number) + " steht " + characterAt(text, offset) + "; erwartet wird ein Komma.";
}

std::string blankInList(std::string_view text, std::size_t offset)
{
    return "In der Zahlenliste steht " + characterAt(text, offset) +
           "; sie enthält weder Leerzeichen noch Zeilenumbrüche.";
}

std::string numbersNotAscending(std::string_view number, std::string_view previous)
{
    return "Die Zahl " + std::string(number) + " steht nach " + std::string(previous) +
           ": Die Zahlen eines Tipps müssen aufsteigen.";
}

std::string numberRepeated(std::string_view number)
{
    return "Die Zahl " + std::string(number) + " steht zweimal hintereinander; jede Zahl darf nur einmal vorkommen.";
}

std::string textAfterNumbers(const NumberList& list, std::string_view rest)
{
    return "Nach der " + str(list.count) + ". und letzten Zahl steht noch " + quoted(rest) + ".";
}

// Toto and torwette texts.

std::string totoTooShort(std::size_t length)
{
    const std::size_t symbols = (length + 1) / 2;
    if (symbols == 0)
        return "Der Toto-Tipp ist leer; erwartet werden 18 Zeichen (1, 2, X oder -) mit Kommas dazwischen.";
    return "Der Toto-Tipp endet nach dem " + str(symbols) +
           ". Zeichen; erwartet werden 18 Zeichen (1, 2, X oder -) mit Kommas dazwischen.";
}

std::string totoSymbol(std::size_t place, std::string_view text, std::size_t offset)
{
    return "An Platz " + str(place) + " des Toto-Tipps steht " + characterAt(text, offset) +
           "; erlaubt sind 1, 2 und X (groß geschrieben), in den Plätzen 6 bis 18 auch der Strich -.";
}

std::string totoDashInFirstFive(std::size_t place)
{
    return "An Platz " + str(place) + " des Toto-Tipps steht ein Strich; in den Plätzen 1 bis 5 sind nur 1, 2 und X "
                                      "erlaubt.";
}

std::string totoTooManyDashes(std::size_t place)
{
    return "Der Strich an Platz " + str(place) + " ist der sechste; ein Toto-Tipp hat genau 5 Striche.";
}

std::string totoTooFewDashes(int dashes)
{
    return "Der Toto-Tipp hat " + str(static_cast<unsigned>(dashes)) + (dashes == 1 ? " Strich" : " Striche") +
           ", erwartet werden genau 5.";
}

std::string totoSeparator(std::size_t place, std::string_view text, std::size_t offset)
{
    return "Nach Platz " + str(place) + " des Toto-Tipps steht " + characterAt(text, offset) +
           "; erwartet wird ein Komma.";
}

std::string totoTooLong(std::string_view rest)
{
    return "Nach dem 18. Zeichen geht der Toto-Tipp mit " + quoted(rest) + " weiter; erwartet werden genau 18.";
}

std::string torwetteTooShort(std::size_t length)
{
    const std::size_t pairs = (length + 1) / 3;
    if (length == 0)
        return "Der Torwette-Tipp ist leer; erwartet werden 5 Paare aus 0, 1, 2 oder + mit Kommas dazwischen.";
    return "Der Torwette-Tipp endet nach " + str(pairs) + (pairs == 1 ? " Paar" : " Paaren") +
           "; erwartet werden 5 Paare aus 0, 1, 2 oder + mit Kommas dazwischen.";
}

std::string torwetteSymbol(std::string_view text, std::size_t offset)
{
    return "Im Torwette-Tipp steht " + characterAt(text, offset) + "; erlaubt sind 0, 1, 2 und +.";
}

std::string torwetteSeparator(std::size_t pair, std::string_view text, std::size_t offset)
{
    return "Nach dem " + str(pair) + ". Paar des Torwette-Tipps steht " + characterAt(text, offset) +
           "; erwartet wird ein Komma.";
}

std::string torwetteTooLong(std::string_view rest)
{
    return "Nach dem 5. Paar geht der Torwette-Tipp mit " + quoted(rest) + " weiter; erwartet werden genau 5 Paare.";
}

}  // namespace lvxHints
