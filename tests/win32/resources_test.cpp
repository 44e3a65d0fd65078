// The resources as the system finds them: German, with the ids the code uses.
#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "resource_reader.h"
#include "window_driver.h"

namespace {

// Pairs a resource type with the id to look up and a label for the failure message.
struct NamedResource {
    const wchar_t* type;
    int id;
    const char* what;
};

TEST(Resources, EveryResourceIsGerman)
{
    const NamedResource resources[] = {
        {RT_GROUP_ICON, IDI_QUORVEL, "large icon"},
        {RT_GROUP_ICON, IDI_SMALL, "small icon"},
        {RT_MENU, IDR_MAINMENU, "menu"},
        {RT_ACCELERATOR, IDR_ACCELERATORS, "accelerators"},
        {RT_DIALOG, IDD_ABOUTBOX, "About box"},
        {RT_MANIFEST, 1, "manifest"},
        {RT_VERSION, VS_VERSION_INFO, "version"},
        // Strings 103 and 109 both lie in string block 7 (id / 16 + 1).
        {RT_STRING, IDS_APP_TITLE / 16 + 1, "string table"},
    };
    // Only whether the resource is present is checked here; the tests below check what it
    // contains.
    for (const NamedResource& resource : resources)
        EXPECT_FALSE(germanResource(resource.type, resource.id).empty()) << resource.what;
}

TEST(Resources, StringTableHoldsTitleAndClassName)
{
    struct Case {
        int id;
        const wchar_t* text;
    };
    for (const Case& c : {Case{IDS_APP_TITLE, L"Quorvel"}, Case{IDS_CLASS_NAME, L"QUORVEL"}}) {
        wchar_t text[100] = {};
        // GetModuleHandleW(nullptr) is the running test executable, so it must carry the same
        // string table; texts longer than 99 characters would be cut.
        LoadStringW(GetModuleHandleW(nullptr), c.id, text, 100);
        EXPECT_STREQ(c.text, text) << c.id;
    }
}

TEST(Resources, BothIconGroupsHoldTheEightImages)
{
    // Compared by index, so the group must list its images in exactly this order; image 2, for
    // example, is 48 pixels at 8 bits.
    const std::vector<IconImage> expected = {
        {32, 4}, {16, 4}, {48, 8}, {32, 8}, {16, 8}, {48, 32}, {32, 32}, {16, 32},
    };
    for (const int id : {IDI_QUORVEL, IDI_SMALL}) {
        const std::vector<IconImage> images = iconGroup(id);
        ASSERT_EQ(expected.size(), images.size()) << id;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(expected[i].size, images[i].size) << id << " image " << i;
            EXPECT_EQ(expected[i].bitsPerPixel, images[i].bitsPerPixel) << id << " image " << i;
        }
    }
}

TEST(Resources, ManifestAsksForTheInvokersRightsOnly)
{
    const std::string manifest = germanResource(RT_MANIFEST, 1);
    EXPECT_NE(std::string::npos, manifest.find("level=\"asInvoker\""));
    EXPECT_NE(std::string::npos, manifest.find("uiAccess=\"false\""));
    EXPECT_EQ(std::string::npos, manifest.find("<dependency"));
    EXPECT_EQ(std::string::npos, manifest.find("<application"));
}

TEST(Resources, AcceleratorsAreAltWithQuestionMarkOrSlashAndF8WithOrWithoutShift)
{
    // The table is loaded from the test executable's own resources.
    const HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS));
    const struct {
        WORD key;
        BYTE flags;  // character accelerators have no FVIRTKEY
        WORD command;
    } rows[] = {
        {L'?', FALT, IDM_ABOUT},
        {L'/', FALT, IDM_ABOUT},
        {VK_F8, FVIRTKEY, IDM_NEXT_ERROR},
        {VK_F8, FVIRTKEY | FSHIFT, IDM_PREVIOUS_ERROR},
    };
    // There is room for 8 entries because CopyAcceleratorTableW returns how many it copied, so a
    // table with extra entries fails the count of 4.
    ACCEL entries[8] = {};
    ASSERT_EQ(4, CopyAcceleratorTableW(table, entries, 8));
    // Entries are compared by position, so the table must keep the order of the rows.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].key, entries[i].key) << i;
        // 0x80 marks the table's last entry.
        EXPECT_EQ(rows[i].flags, entries[i].fVirt & ~0x80) << i;
        EXPECT_EQ(rows[i].command, entries[i].cmd) << i;
    }
}

// Quorvel.exe itself, beside the test program, read as the Explorer's
// properties read it.
class VersionOfTheProgram {
public:
    // Expects the program in the test executable's own folder; if the file is missing or has no
    // version resource, data stays empty and found() is false.
    VersionOfTheProgram()
    {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring path = self;
        path = path.substr(0, path.rfind(L'\\') + 1) + L"Quorvel.exe";
        DWORD ignored = 0;
        // A size of 0 leaves data empty, which also skips GetFileVersionInfoW.
        data.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        if (!data.empty() && !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()))
            data.clear();
    }

    bool found() const { return !data.empty(); }

    // The pointer points into data, so it is valid only while this object lives; a missing value
    // or one of zero length gives null.
    const void* value(const std::wstring& name) const
    {
        void* found = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data.data(), name.c_str(), &found, &length) || length == 0)
            return nullptr;
        return found;
    }

    std::wstring text(const wchar_t* name) const
    {
        // Only the block for language 0407 and code page 04B0 (1200) is read, which is the pair
        // the Translation check expects, so a string stored under another block reads as "(none)".
        const auto* found = static_cast<const wchar_t*>(value(L"\\StringFileInfo\\040704B0\\" + std::wstring(name)));
        return found != nullptr ? found : L"(none)";
    }

private:
    std::vector<char> data;
};

TEST(Resources, TheProgramCarriesAGermanVersionResource)
{
    const VersionOfTheProgram version;
    ASSERT_TRUE(version.found());

    // The root query "\\" yields the fixed VS_FIXEDFILEINFO block.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(version.value(L"\\"));
    ASSERT_NE(nullptr, fixed);
    EXPECT_EQ(VS_FFI_SIGNATURE, fixed->dwSignature);
    // MAKELONG(10, 2) is 0x0002000A: major 2 in the high word and minor 10 in the low word, which
    // matches the "02.10" strings below.
    EXPECT_EQ(MAKELONG(10, 2), fixed->dwFileVersionMS);
    EXPECT_EQ(0u, fixed->dwFileVersionLS);
    EXPECT_EQ(MAKELONG(10, 2), fixed->dwProductVersionMS);
    EXPECT_EQ(static_cast<DWORD>(VFT_APP), fixed->dwFileType);

    // German (0x0407) in UTF-16 (1200), the one block the Explorer looks up.
    const auto* translation = static_cast<const WORD*>(version.value(L"\\VarFileInfo\\Translation"));
    ASSERT_NE(nullptr, translation);
    // The first word is the language and the second is the code page.
    EXPECT_EQ(0x0407, translation[0]);
    EXPECT_EQ(1200, translation[1]);

    const struct {
        const wchar_t* name;
        std::wstring text;
    } rows[] = {
        {L"ProductName", L"Quorvel"},
        {L"FileDescription", L"Quorvel – Prüfung von Tippdateien"},
        {L"FileVersion", L"02.10"},
        {L"ProductVersion", L"02.10"},
        {L"LegalCopyright", L"© 2026 Quorvel. Alle Rechte vorbehalten."},
        {L"OriginalFilename", L"Quorvel.exe"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.text, version.text(row.name)) << row.name;
}

TEST(Resources, AboutBoxTemplate)
{
    const DialogTemplate about = dialogTemplate(IDD_ABOUTBOX);
    // The extended form is the DIALOGEX layout, which carries the point size and font checked
    // below.
    ASSERT_TRUE(about.extended);
    EXPECT_EQ(static_cast<DWORD>(DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS | WS_POPUP | WS_CAPTION | WS_SYSMENU),
              about.style);
    EXPECT_EQ(210, about.width);
    EXPECT_EQ(82, about.height);
    EXPECT_EQ(L"Info über Quorvel", about.caption);
    EXPECT_EQ(8, about.pointSize);
    EXPECT_EQ(L"MS Shell Dlg", about.font);

    const DWORD child = WS_CHILD | WS_VISIBLE;
    const std::vector<DialogItem> expected = {
        {child | SS_LEFT | SS_NOPREFIX | WS_GROUP, 15, 10, 114, 8, -1, L"Static", L"Quorvel, Version 02.10"},
        {child | SS_LEFT | WS_GROUP, 15, 36, 178, 8, -1, L"Static", L"Weitere Informationen entnehmen Sie bitte "},
        {child | SS_LEFT | WS_GROUP, 15, 46, 178, 8, -1, L"Static",
         fromUtf8("der Schnittstellenbeschreibung auf " QUORVEL_WEB_SITE ".")},
        {child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 153, 61, 50, 14, IDOK, L"Button", L"OK"},
    };
    // Asserting the count first keeps the loop from indexing past the items that were read.
    ASSERT_EQ(expected.size(), about.items.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DialogItem& want = expected[i];
        const DialogItem& got = about.items[i];
        EXPECT_EQ(want.style, got.style) << i;
        EXPECT_EQ(want.x, got.x) << i;
        EXPECT_EQ(want.y, got.y) << i;
        EXPECT_EQ(want.width, got.width) << i;
        EXPECT_EQ(want.height, got.height) << i;
        // Compared as WORD because the template stores an id of -1 as 0xFFFF.
        EXPECT_EQ(static_cast<WORD>(want.id), static_cast<WORD>(got.id)) << i;
        EXPECT_EQ(want.className, got.className) << i;  // by ordinal, as the resource compiler writes it
        EXPECT_EQ(want.text, got.text) << i;
    }
}

}  // namespace
