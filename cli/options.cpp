/*
 * Turns the command line into an Options value and supplies the full and short usage texts.
 * parseOptions hands argv to an ArgumentReader, which walks the arguments once. Names go to
 * inputs, long options to readLong and bundled short options to readShort. The first failure
 * stores a German message in options.error, which ends the walk. Afterwards read checks how the
 * options combine, ending with the repair rules in repairOptionsError. The reader's state is
 * shared across these steps: next is the index of the argument still unread, and the options that
 * take the following argument advance it.
 */
#include "options.h"

#include <cstring>
#include <string_view>

std::string usageText()
{
    // The format table's rows become "text (Standard), gnu, json, github oder sarif", so a new row
    // appears in the help without this text changing.
    const std::string formats = outputFormatList(true);
    return "Aufruf: quorvel [OPTIONEN] DATEI...\n"
           "Prüft Tippdateien (.lvx) gegen die XML-Schnittstellenbeschreibung.\n"
           "DATEI - liest die Standardeingabe.\n"
           "\n"
           "  -q, --quiet           für korrekte Dateien nichts ausgeben\n"
           "  -r, --recursive       in jedem genannten Ordner alle *.lvx darunter prüfen\n"
           "      --format=FORMAT   Ausgabe als " + formats + "\n"
           "      --max-errors=N    höchstens N Fehler je Datei zeigen (Standard 20;\n"
           "                        0 zeigt alle, 1 nur den ersten)\n"
           "  -j, --jobs=N          N Dateien zugleich prüfen (Standard: so viele wie\n"
           "                        Prozessoren); die Ausgabe bleibt dieselbe\n"
           "      --json            wie --format=json\n"
           "      --color[=WANN]    Fehlerstelle farbig zeigen: auto (Standard, auch ohne\n"
           "                        WANN), always oder never\n"
           "      --lsp             als Sprachserver für Editoren arbeiten (Language Server\n"
           "                        Protocol über Standardein- und -ausgabe), statt Dateien\n"
           "                        zu prüfen\n"
           "      --fix             eine korrigierte Kopie NAME.korrigiert.lvx neben die\n"
           "                        Datei schreiben und prüfen; korrigiert wird nur, was\n"
           "                        nichts am Spiel ändert (führende Null, Reihenfolge,\n"
           "                        Leerraum); die Tippdatei bleibt, wie sie ist\n"
           "      --diff            diese Korrekturen als Diff zeigen, nichts schreiben\n"
           "  -o, --output=DATEI    die Kopie von --fix in DATEI schreiben\n"
           "      --force           eine vorhandene Kopie überschreiben\n"
           "  -h, --help            diese Hilfe zeigen\n"
           "  -V, --version         die Version zeigen\n"
           "      --                alles Weitere sind Dateinamen\n"
           "\n"
           "Rückgabewert: 0 alle Dateien korrekt, 1 eine Datei fehlerhaft,\n"
           "2 falscher Aufruf, Datei nicht lesbar oder Ausgabe nicht schreibbar.\n"
           "Mit --fix und --diff zählt die korrigierte Kopie.\n";
}

const char usageHint[] =
    "Aufruf: quorvel [OPTIONEN] DATEI...\n"
    "»quorvel --help« zeigt alle Optionen.\n";

namespace {

// A count of errors: digits only, up to a bound far above any file's.
bool readCount(const std::string& value, std::size_t& count)
{
    // The digit check refuses signs, spaces and empty text, all of which stoul would accept or
    // throw on. Nine digits stay below 10^9, so stoul cannot overflow even where unsigned long has
    // 32 bits. "007" reads as 7, and "0" is accepted.
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // count is written only on success, so after a refusal the caller's old value stays.
    count = static_cast<std::size_t>(std::stoul(value));
    return true;
}

// A number of jobs: digits only, from 1 to maxJobs.
bool readJobs(const std::string& value, unsigned& jobs)
{
    std::size_t count = 0;
    // "1000" passes readCount and is refused here by maxJobs (256), and "0" is refused too, so the
    // default 0 ("one per processor") arises only when no -j is given.
    if (!readCount(value, count) || count < 1 || count > maxJobs)
        return false;
    jobs = static_cast<unsigned>(count);
    return true;
}

// Only the three exact lowercase words are taken; on any other value mode stays unchanged and the
// caller reports the error.
bool readColor(const std::string& value, ColorMode& mode)
{
    if (value == "auto")
        mode = ColorMode::automatic;
    else if (value == "always")
        mode = ColorMode::always;
    else if (value == "never")
        mode = ColorMode::never;
    else
        return false;
    return true;
}

// Reads the arguments one after the other; a long option's value comes after
// '=' or, for --format, --max-errors and --jobs, as the next argument
// (--color's value is optional, so the next argument stays a file, as with
// grep); -j's value follows it in the same argument or as the next one.
class ArgumentReader {
public:
    ArgumentReader(int argc, char** argv) : argc(argc), argv(argv) {}

    Options read()
    {
        // next is advanced before dispatch, so the handlers see next as the following argument.
        // The loop stops at the first error, so later arguments are never read and that first
        // message is the one reported.
        for (next = 1; next < argc && options.error.empty();) {
            const std::string argument = argv[next++];
            // After "--" every argument is a name, "-x" included; "-" alone and an empty argument
            // are names too.
            if (onlyNames || argument == "-" || argument.empty() || argument[0] != '-')
                options.inputs.push_back(argument);  // the validator applies its own name rules
            else if (argument == "--")
                onlyNames = true;
            else if (argument.compare(0, 2, "--") == 0)
                readLong(argument);
            else
                readShort(argument);
        }
        // Checked before the missing-file rule, so "--lsp a.lvx" gets this message rather than
        // another.
        if (options.error.empty() && options.lsp && !options.inputs.empty())
            options.error = "--lsp prüft keine genannten Dateien, sondern was der Editor schickt";
        // --help, --version and --lsp stand without any file.
        if (options.error.empty() && options.inputs.empty() && !options.help && !options.version && !options.lsp)
            options.error = "keine Datei angegeben";
        // The repair rules are only looked at when nothing else failed, so exactly one message
        // comes back.
        if (options.error.empty())
            options.error = repairOptionsError(options);
        return options;
    }

private:
    void readLong(const std::string& argument)
    {
        // The split is at the first '=', so "--output=a=b" names the file "a=b".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const bool hasValue = equals != std::string::npos;
        const std::string value = hasValue ? argument.substr(equals + 1) : std::string();
        // Without a value --color means auto and never takes the next argument: in "--color
        // always" the word "always" stays a file name.
        if (name == "--color" || name == "--colour") {
            if (hasValue && !readColor(value, options.color))
                fail("ungültiger Wert für --color: '" + value + "' (auto, always oder never)");
            else if (!hasValue)
                options.color = ColorMode::automatic;
        } else if (name == "--format") {
            std::string format = value;
            if (!hasValue) {
                if (next >= argc)
                    return fail("--format braucht einen Wert (" + outputFormatList(false) + ")");
                // The next argument is taken as it is, even if it starts with '-': "--format
                // --json" looks for a format named "--json" and fails.
                format = argv[next++];
            }
            const OutputFormat* found = findOutputFormat(format);
            if (found == nullptr)
                return fail("ungültiges Format: '" + format + "' (" + outputFormatList(false) + ")");
            options.format = found;
        } else if (name == "--max-errors") {
            std::string count = value;
            if (!hasValue) {
                if (next >= argc)
                    return fail("--max-errors braucht eine Zahl (0 für alle)");
                count = argv[next++];
            }
            // readCount writes straight into maxErrors and only on success.
            if (!readCount(count, options.maxErrors))
                return fail("ungültiger Wert für --max-errors: '" + count + "' (eine Zahl, 0 für alle)");
        } else if (name == "--jobs") {
            if (!hasValue && next >= argc)
                return fail("--jobs braucht eine Zahl");
            // The conditional reads argv[next++] only when there is no '=' value, and the check
            // above makes sure that argument exists.
            readJobsValue("--jobs", hasValue ? value : argv[next++]);
        } else if (name == "--lsp") {
            if (hasValue)
                return fail("die Option --lsp nimmt keinen Wert");
            options.lsp = true;
        } else if (name == "--output") {
            std::string file = value;
            if (!hasValue) {
                if (next >= argc)
                    return fail("--output braucht einen Dateinamen");
                file = argv[next++];
            }
            // "--output=" stores an empty name but still sets outputGiven, so repairOptionsError
            // refuses it instead of treating it as "beside the tip file".
            options.output = file;
            outputGiven = true;
        } else if (hasValue && (name == "--json" || name == "--quiet" || name == "--recursive" ||
                                name == "--help" || name == "--version" || name == "--fix" ||
                                name == "--diff" || name == "--force")) {
            // These flags are tested before their own branches, so "--quiet=1" is refused rather
            // than taken as --quiet.
            fail("die Option " + name + " nimmt keinen Wert");
        } else if (name == "--json") {
            options.format = findOutputFormat("json");
        } else if (name == "--quiet") {
            options.quiet = true;
        } else if (name == "--recursive") {
            options.recursive = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--fix" || name == "--diff") {
            readRepairMode(name == "--fix" ? RepairMode::fix : RepairMode::diff);
        } else if (name == "--force") {
            options.force = true;
        } else {
            // Names must match whole: abbreviations such as "--rec" land here.
            fail("unbekannte Option '" + argument + "'");
        }
    }

    void readShort(const std::string& argument)
    {
        // "-qr" sets both flags. j and o end the bundle: "-qj4" sets quiet and 4 jobs, while "-jq"
        // reads "q" as the job count and fails.
        for (std::size_t i = 1; i < argument.size(); ++i) {
            switch (argument[i]) {
            case 'q': options.quiet = true; break;
            case 'r': options.recursive = true; break;
            case 'h': options.help = true; break;
            case 'V': options.version = true; break;
            case 'j':
                // The rest of the argument is the value, or else the next one.
                if (i + 1 < argument.size())
                    return readJobsValue("-j", argument.substr(i + 1));
                if (next >= argc)
                    return fail("-j braucht eine Zahl");
                return readJobsValue("-j", argv[next++]);
            case 'o':
                // The rest of the argument is the name, else the next argument.
                if (i + 1 < argument.size()) {
                    // "-ofile" names "file". A bare "-o" takes the next argument, even one that
                    // starts with '-'.
                    options.output = argument.substr(i + 1);
                } else if (next < argc) {
                    options.output = argv[next++];
                } else {
                    return fail("-o braucht einen Dateinamen");
                }
                outputGiven = true;
                return;
            default:
                // A byte of a longer character would not be readable alone.
                if (static_cast<unsigned char>(argument[i]) >= 0x80)
                    return fail("unbekannte Option in '" + argument + "'");
                return fail("unbekannte Option '-" + argument.substr(i, 1) + "'");
            }
        }
    }

    // The option is passed in so that the message names the spelling the user typed, "-j" or
    // "--jobs".
    void readJobsValue(const std::string& option, const std::string& value)
    {
        if (!readJobs(value, options.jobs))
            fail("ungültiger Wert für " + option + ": '" + value + "' (eine Zahl von 1 bis " +
                 std::to_string(maxJobs) + ")");
    }

    // fail only sets the text; callers return right after it, and read's loop ends on a non-empty
    // error.
    void fail(const std::string& text) { options.error = text; }

    void readRepairMode(RepairMode mode)
    {
        // Repeating the same mode ("--fix --fix") is fine; mixing the two is not.
        if (options.repair != RepairMode::none && options.repair != mode)
            return fail("--fix und --diff schließen einander aus");
        options.repair = mode;
    }

    // What the repair options need of each other and of the inputs.
    std::string repairOptionsError(const Options& read) const
    {
        if (read.lsp && read.repair != RepairMode::none)
            return "--lsp prüft, was der Editor schickt; --fix und --diff gehören zu genannten Dateien";
        // format is never null here: it starts at the table's first row and is set only from
        // successful lookups.
        if (read.repair == RepairMode::diff && std::string_view(read.format->name) != "text")
            return std::string("--diff schreibt einen Diff; --format=") + read.format->name + " passt nicht dazu";
        // -o or --force with --diff, or with no repair at all, is refused.
        if ((outputGiven || read.force) && read.repair != RepairMode::fix)
            return "-o und --force gehören zu --fix";
        if (outputGiven && (read.output.empty() || read.output == "-"))
            return "-o braucht den Namen einer Datei; die Kopie geht nicht auf die Standardausgabe";
        // A folder under --recursive can yield many files, so it counts as several inputs even
        // when only one name is given.
        if (outputGiven && (read.inputs.size() > 1 || read.recursive))
            return "-o nennt eine Datei für eine Eingabe; bei mehreren schreibt --fix jede Kopie neben ihre Datei";
        // Standard input has no file beside which to place NAME.korrigiert.lvx, so -o must name
        // the copy.
        if (read.repair == RepairMode::fix && !outputGiven)
            for (const std::string& input : read.inputs)
                if (input == "-")
                    return "--fix mit der Standardeingabe braucht -o DATEI";
        return std::string();
    }

    int argc;
    char** argv;
    // Starts past argv[0], the program's name; read resets it to 1 anyway.
    int next = 1;
    bool onlyNames = false;
    // Kept apart from output because an empty output also means "beside the tip file".
    bool outputGiven = false;
    Options options;
};

}  // namespace

Options parseOptions(int argc, char** argv)
{
    // A fresh reader per call, so no state carries over between parses.
    return ArgumentReader(argc, argv).read();
}
