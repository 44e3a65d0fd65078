// Quorvel as its installer leaves it on a machine: run by
// run-installer-tests.sh in a fresh Wine prefix after a silent install, not
// by the window tests. Reads what a user and Windows find: the program in
// Program Files, the Start menu entry, the association of .lvx, the entry in
// "Programme und Features", and a tip file opened as the Explorer opens it.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixture_files.h"
#include "other_program.h"

namespace {

const std::wstring uninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvel";

std::wstring knownFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

std::wstring installFolder()
{
    return knownFolder(CSIDL_PROGRAM_FILES) + L"\\Quorvel";
}

std::wstring installedProgram()
{
    return installFolder() + L"\\Quorvel.exe";
}

// A string value of HKLM in the 64-bit view, or "(none)".
std::wstring machineValue(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t value[1024] = {};
    DWORD size = sizeof value;
    const LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY,
                                        nullptr, value, &size);
    return status == ERROR_SUCCESS ? value : L"(none)";
}

std::string bytesOf(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The Quorvel.exe that went into the installer, as run-installer-tests.sh
// names it.
std::wstring builtProgram()
{
    wchar_t path[MAX_PATH] = {};
    GetEnvironmentVariableW(L"QUORVEL_BUILT_PROGRAM", path, MAX_PATH);
    return path;
}

std::wstring fileVersionOf(const std::wstring& path)
{
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    if (data.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()))
        return L"(none)";
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\StringFileInfo\\040704B0\\FileVersion", &text, &length))
        return L"(none)";
    return static_cast<const wchar_t*>(text);
}

TEST(Installed, TheProgramAndItsUninstallerAreInProgramFiles)
{
    const std::string installed = bytesOf(installedProgram());
    ASSERT_FALSE(installed.empty()) << "no " << fixtures::utf8(installedProgram());
    const std::string built = bytesOf(builtProgram());
    ASSERT_FALSE(built.empty()) << "QUORVEL_BUILT_PROGRAM names no program: " << fixtures::utf8(builtProgram());
    EXPECT_TRUE(installed == built) << "not the program that was built";
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((installFolder() + L"\\Uninstall.exe").c_str()));
}

TEST(Installed, TheStartMenuOfAllUsersHasAnEntryForTheProgram)
{
    const std::wstring link = knownFolder(CSIDL_COMMON_PROGRAMS) + L"\\Quorvel.lnk";
    ASSERT_EQ(S_OK, CoInitialize(nullptr));
    IShellLinkW* shellLink = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shellLink)))) {
        if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)))
                shellLink->GetPath(target, MAX_PATH, nullptr, 0);
            file->Release();
        }
        shellLink->Release();
    }
    CoUninitialize();
    EXPECT_EQ(0, lstrcmpiW(installedProgram().c_str(), target)) << fixtures::utf8(target);
}

TEST(Installed, TipFilesAreRegisteredForTheWholeMachine)
{
    const std::wstring program = installedProgram();
    const struct {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    } rows[] = {
        {L"Software\\Classes\\.lvx", nullptr, L"Quorvel.Tippdatei"},
        {L"Software\\Classes\\Quorvel.Tippdatei", nullptr, L"Quorvel-Tippdatei"},
        {L"Software\\Classes\\Quorvel.Tippdatei\\DefaultIcon", nullptr, program + L",0"},
        {L"Software\\Classes\\Quorvel.Tippdatei\\shell\\open\\command", nullptr, L"\"" + program + L"\" \"%1\""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.value, machineValue(row.key, row.name)) << fixtures::utf8(row.key);

    // What the shell itself makes of it.
    wchar_t command[1024] = {};
    DWORD length = 1024;
    ASSERT_EQ(S_OK, AssocQueryStringW(0, ASSOCSTR_COMMAND, L".lvx", L"open", command, &length));
    EXPECT_EQ(L"\"" + program + L"\" \"%1\"", std::wstring(command));
}

TEST(Installed, ProgrammeUndFeaturesListsItWithItsVersion)
{
    const std::wstring folder = installFolder();
    const struct {
        const wchar_t* name;
        std::wstring value;
    } rows[] = {
        {L"DisplayName", L"Quorvel"},
        {L"DisplayVersion", L"02.10"},
        {L"DisplayIcon", folder + L"\\Quorvel.exe,0"},
        {L"InstallLocation", folder},
        {L"UninstallString", L"\"" + folder + L"\\Uninstall.exe\""},
        {L"QuietUninstallString", L"\"" + folder + L"\\Uninstall.exe\" /S"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.value, machineValue(uninstallKey, row.name)) << fixtures::utf8(row.name);
    // The entry and the program tell the same version.
    EXPECT_EQ(fileVersionOf(installedProgram()), machineValue(uninstallKey, L"DisplayVersion"));
}

// Guards against a program that never comes up or never ends; no test
// depends on how fast anything happens.
constexpr DWORD patience = 60000;

HWND findQuorvelWindow()
{
    return FindWindowW(L"QUORVEL", nullptr);
}

// "start" hands the file to ShellExecute, as the Explorer does on a double
// click. In a new prefix the first start may come to nothing while Wine's
// shell sets itself up, so a second one follows if no window came.
HWND openAsTheExplorerDoes(const std::wstring& path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::wstring commandLine = L"cmd /c start \"\" \"" + path + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &process))
            return nullptr;
        WaitForSingleObject(process.hProcess, patience);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        for (DWORD waited = 0; waited < patience / 2; waited += 100) {
            if (const HWND window = findQuorvelWindow()) {
                DWORD processId = 0;
                GetWindowThreadProcessId(window, &processId);
                if (const HANDLE program = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId)) {
                    WaitForInputIdle(program, patience);
                    CloseHandle(program);
                }
                return window;
            }
            Sleep(100);
        }
    }
    return nullptr;
}

void closeAndWait(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE program = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (program != nullptr) {
        WaitForSingleObject(program, patience);
        CloseHandle(program);
    }
}

TEST(Installed, ATipFileOpenedAsTheExplorerOpensItIsChecked)
{
    ASSERT_EQ(nullptr, findQuorvelWindow()) << "a Quorvel window is open already";
    const std::wstring path = fixtures::write("mein tipp.lvx",
                                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<qarn>\n"
                                              "  <versionsNr>3.0</versionsNr>\n"
                                              "  <wsArt>17</wsArt>\n"
                                              "  <schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n"
                                              "</qarn>\n");
    const HWND window = openAsTheExplorerDoes(path);
    ASSERT_NE(nullptr, window) << "no Quorvel window came up";
    const std::vector<HWND> controls = childrenOf(window);
    EXPECT_EQ(L"Quorvel - mein tipp.lvx", textAcross(window));
    ASSERT_EQ(7u, controls.size());
    // "%1" in the command: the name field holds the path in quotes.
    EXPECT_EQ(0, lstrcmpiW((L"\"" + path + L"\"").c_str(), textAcross(controls[1]).c_str()))
        << fixtures::utf8(textAcross(controls[1]));
    EXPECT_EQ(L"Die Datei enthält in der Zeile 5, Spalte 37 Inhalte, die nicht der aktuellen "
              L"XML-Schnittstellenbeschreibung entsprechen.",
              textAcross(controls[3]));
    EXPECT_EQ(L"2\r\n3\r\n4\r\n5\r\n6\r\n", textAcross(controls[4]));
    EXPECT_EQ(L"Hinweis: Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.", textAcross(controls[6]));
    closeAndWait(window);
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
