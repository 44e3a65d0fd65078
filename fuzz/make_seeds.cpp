// Writes seed tip files for the fuzz targets into a folder: correct files of
// every ticket type with every optional part of the format, and variants with
// one deviation each, so that the fuzzer starts from inputs that reach deep
// into every check.
//
//     make_seeds FOLDER [--large]
//
// --large adds files over the 64 KiB block size of the reader and one with
// 1001 tickets (too big for a short run's input length).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937 rng(20240601u);  // fixed: the same seeds on every run

// Both bounds are inclusive. All helpers draw from the one engine, so adding or reordering any
// call changes every later seed file.
int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
// Worked example: chance(25) is true for 25 of the 100 values 1..100.
bool chance(int percent) { return pick(1, 100) <= percent; }

// twoDigits(7) gives "07", and values of 10 or more are unchanged.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// count different numbers from 1 to maxValue, ascending, two digits each.
std::string numberList(int count, int maxValue)
{
    // Shuffling all of 1..maxValue and keeping the first count values gives count distinct
    // numbers. count must not exceed maxValue, or resize would pad with zeros.
    std::vector<int> all;
    for (int n = 1; n <= maxValue; ++n)
        all.push_back(n);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(count));
    std::sort(all.begin(), all.end());
    std::string text;
    for (const int n : all)
        text += (text.empty() ? "" : ",") + twoDigits(n);
    return text;
}

// 18 symbols, exactly five dashes, none in the first five places.
std::string totoText()
{
    // The 13 places 5..17 are shuffled, and the first five of them become the dashes.
    std::vector<int> places;
    for (int k = 5; k < 18; ++k)
        places.push_back(k);
    std::shuffle(places.begin(), places.end(), rng);
    std::string text;
    for (int k = 0; k < 18; ++k) {
        const bool dash = std::find(places.begin(), places.begin() + 5, k) != places.begin() + 5;
        // Every other place is one of '1', '2' or 'X', chosen evenly.
        text += dash ? '-' : "12X"[pick(0, 2)];
        // 18 symbols give 17 commas.
        if (k < 17)
            text += ',';
    }
    return text;
}

std::string torwetteText()
{
    std::string text;
    for (int i = 0; i < 5; ++i) {
        // Five pairs of symbols from "012+", joined by four commas, e.g. "1+,02,20,+0,11": 14
        // bytes.
        text += "012+"[pick(0, 3)];
        text += "012+"[pick(0, 3)];
        if (i < 4)
            text += ',';
    }
    return text;
}

// The ticket types by their wsArt code.
enum TicketType : int { lotto = 17, toto = 28, numberAndStar = 34 };

// The defaults give one indented lotto ticket with LF line ends and no optional parts.
struct Shape {
    TicketType wsArt = lotto;
    int tickets = 1;
    bool declaration = false;
    bool byteOrderMark = false;
    bool comments = false;
    bool optionalHeader = false;  // kundenNr, spielID, tnDauer, filter
    bool joker = false;
    bool crlf = false;
    bool indent = true;
    bool fullTickets = false;  // the most tips a ticket may hold
};

std::string element(const std::string& name, const std::string& text)
{
    return "<" + name + ">" + text + "</" + name + ">";
}

std::string document(const Shape& shape)
{
    // Line breaks follow indent, so an unindented document is a single line.
    const std::string nl = shape.indent ? "\n" : "";
    const std::string in1 = shape.indent ? "  " : "";
    const std::string in2 = shape.indent ? "    " : "";
    const std::string in3 = shape.indent ? "      " : "";
    std::string doc;
    if (shape.byteOrderMark)
        doc += "\xEF\xBB\xBF";
    if (shape.declaration)
        doc += std::string(chance(50) ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                      : "<?xml version='1.0' encoding='ascii' ?>") + nl;
    if (shape.comments)
        doc += "<!-- Tippschein, erstellt für den Test: äöü -->" + nl;
    doc += "<qarn>" + nl;
    // The version text is the one the version error seed replaces.
    doc += in1 + element("versionsNr", shape.wsArt == numberAndStar ? "4.0" : "3.0") + nl;
    if (shape.optionalHeader) {
        // kundenNr and spielID come before wsArt, and tnDauer and filter after it.
        doc += in1 + element("kundenNr", std::to_string(pick(1, 999999))) + nl;
        doc += in1 + element("spielID", std::to_string(pick(1, 999999))) + nl;
    }
    doc += in1 + element("wsArt", std::to_string(shape.wsArt)) + nl;
    if (shape.optionalHeader) {
        // tnDauer ranges over 1..4 for toto and 1..10 otherwise.
        doc += in1 + element("tnDauer", std::to_string(pick(1, shape.wsArt == toto ? 4 : 10))) + nl;
        doc += in1 + element("filter", "AB12,CD34,0000,ZZ99") + nl;
    }
    if (shape.joker) {
        doc += in1 + "<joker>" + nl;
        doc += in2 + element("anzahlJokerProSchein", std::to_string(pick(1, 10))) + nl;
        if (chance(50))
            doc += in2 + element("maximaleJokerAnzahl", std::to_string(pick(1, 10000))) + nl;
        doc += in1 + "</joker>" + nl;
    }
    for (int t = 0; t < shape.tickets; ++t) {
        doc += in1 + "<schein>" + nl;
        if (shape.comments && t == 0)
            doc += in2 + "<!-- erster Schein -->" + nl;
        if (shape.wsArt == lotto) {
            // A full ticket holds 12 lotto tips, 13 toto tips or 10 number-and-star tips;
            // otherwise a ticket holds 1 to 3 tips.
            const int tips = shape.fullTickets ? 12 : pick(1, 3);
            for (int i = 0; i < tips; ++i)
                doc += in2 + element("lottoTipp", numberList(6, 45)) + nl;
        } else if (shape.wsArt == toto) {
            const int tips = shape.fullTickets ? 13 : pick(1, 3);
            for (int i = 0; i < tips; ++i)
                doc += in2 + element("totoTipp", totoText()) + nl;
            // A full toto ticket always has the torwetteTipp; otherwise it appears half the time.
            if (shape.fullTickets || chance(50))
                doc += in2 + element("torwetteTipp", torwetteText()) + nl;
        } else {
            const int tips = shape.fullTickets ? 10 : pick(1, 3);
            for (int i = 0; i < tips; ++i) {
                doc += in2 + "<tipp>" + nl;
                // Five numbers from 1..50 and two stars from 1..12.
                doc += in3 + element("emTippZahl", numberList(5, 50)) + nl;
                doc += in3 + element("emTippStern", numberList(2, 12)) + nl;
                doc += in2 + "</tipp>" + nl;
            }
        }
        doc += in1 + "</schein>" + nl;
    }
    doc += "</qarn>" + nl;
    // A CR is put before each LF. Without indent there is no LF, so crlf then changes nothing.
    if (shape.crlf) {
        std::string converted;
        for (const char c : doc) {
            if (c == '\n')
                converted += '\r';
            converted += c;
        }
        doc = converted;
    }
    return doc;
}

// The first occurrence of from replaced by to: one deviation in a correct file.
std::string replaced(std::string doc, const std::string& from, const std::string& to)
{
    // Only the first occurrence is changed, e.g. the first ticket's "</schein>". If from is
    // absent, the correct file is returned unchanged.
    const std::size_t at = doc.find(from);
    if (at != std::string::npos)
        doc.replace(at, from.size(), to);
    return doc;
}

bool write(const std::string& folder, const std::string& name, const std::string& bytes)
{
    const std::string path = folder + "/" + name;
    // Binary mode keeps CR LF and the other bytes exactly as built.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose runs even after a short write, and the result is true only if both steps succeeded.
    return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage; a write failure exits with 1 from emit.
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER [--large]\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Only the second argument is examined, and any later ones are ignored.
    const bool large = argc > 2 && std::strcmp(argv[2], "--large") == 0;
    int written = 0;
    auto emit = [&](const std::string& name, const std::string& bytes) {
        if (!write(folder, name, bytes)) {
            std::fprintf(stderr, "make_seeds: cannot write %s/%s\n", folder.c_str(), name.c_str());
            std::exit(1);
        }
        ++written;
    };

    const struct {
        const char* name;
        TicketType wsArt;
    } games[] = {{"lotto", lotto}, {"toto", toto}, {"sterne", numberAndStar}};
    for (const auto& game : games) {
        const std::string prefix = game.name;
        // The minimal form is one unindented line with one ticket and no optional parts.
        Shape minimal;
        minimal.wsArt = game.wsArt;
        minimal.indent = false;
        emit(prefix + "-minimal.lvx", document(minimal));

        Shape full;
        full.wsArt = game.wsArt;
        full.declaration = full.comments = full.optionalHeader = full.joker = true;
        full.tickets = 3;
        emit(prefix + "-alles.lvx", document(full));

        // Copies full, so declaration, comments, optional header and joker stay on.
        Shape most = full;
        most.fullTickets = true;
        most.tickets = 2;
        most.byteOrderMark = true;
        emit(prefix + "-volle-scheine-bom.lvx", document(most));

        Shape windows = full;
        windows.crlf = true;
        emit(prefix + "-crlf.lvx", document(windows));

        // Four random shapes per game. Each flag is drawn separately, with the percentage given.
        for (int n = 0; n < 4; ++n) {
            Shape mixed;
            mixed.wsArt = game.wsArt;
            mixed.tickets = pick(1, 5);
            mixed.declaration = chance(50);
            mixed.byteOrderMark = chance(25);
            mixed.comments = chance(50);
            mixed.optionalHeader = chance(50);
            mixed.joker = chance(50);
            mixed.crlf = chance(30);
            mixed.indent = chance(70);
            emit(prefix + "-gemischt-" + std::to_string(n) + ".lvx", document(mixed));
        }

        // One deviation each, at different checks.
        const std::string base = document(full);
        // base is rebuilt, so its random numbers differ from the earlier alles file.
        emit(prefix + "-fehler-version.lvx", replaced(base, game.wsArt == numberAndStar ? "4.0" : "3.0", "5.0"));
        emit(prefix + "-fehler-wsart.lvx", replaced(base, "<wsArt>" + std::to_string(game.wsArt), "<wsArt>99"));
        // Cuts the file mid-document, e.g. 900 bytes to 600, so the input ends inside an element.
        emit(prefix + "-fehler-ende.lvx", base.substr(0, base.size() * 2 / 3));
        emit(prefix + "-fehler-schluss.lvx", replaced(base, "</schein>", "</Schein>"));
        // base ends with a line break, so the stray byte starts a new line after the root.
        emit(prefix + "-fehler-nach-qarn.lvx", base + "x");
        // The input is read only up to the 0x1A, so what follows it never reaches the check.
        emit(prefix + "-fehler-steuerzeichen.lvx", replaced(base, "</qarn>", "</qarn>\x1A trailing"));
        if (game.wsArt == lotto)
            emit(prefix + "-fehler-zahl.lvx", replaced(base, "<lottoTipp>", "<lottoTipp>46,"));
        if (game.wsArt == toto)
            emit(prefix + "-fehler-strich.lvx", replaced(base, "<totoTipp>", "<totoTipp>-,"));
        if (game.wsArt == numberAndStar)
            emit(prefix + "-fehler-stern.lvx", replaced(base, "<emTippStern>", "<emTippStern>13,"));

        if (large) {
            Shape big = full;
            // CR LF line ends make these files larger still.
            big.tickets = game.wsArt == numberAndStar ? 300 : 600;  // past the 64 KiB block
            big.crlf = true;
            emit(prefix + "-gross-crlf.lvx", document(big));
        }
    }
    if (large) {
        Shape many;
        many.indent = false;
        many.tickets = 1001;
        // Two unindented lotto files that differ by a single ticket.
        emit("lotto-1001-scheine.lvx", document(many));
        many.tickets = 1000;
        emit("lotto-1000-scheine.lvx", document(many));
    }
    // written counts every file emitted, including the large ones.
    std::printf("make_seeds: %d files in %s\n", written, folder.c_str());
    return 0;
}
