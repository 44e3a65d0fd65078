#include "check_steps.h"

#include "tip_file_search.h"

namespace {

// With -r a folder stands for the tip files below it, the folders among them
// that could not be read first; without it, for a message.
void addFolder(const std::string& folder, bool recursive, std::vector<CheckStep>& steps)
{
    if (!recursive) {
        steps.push_back({CheckStep::Kind::folderWithoutRecursion, folder});
        return;
    }
    const TipFileSearch found = findTipFiles(folder);
    for (const std::string& unreadable : found.unreadableFolders)
        steps.push_back({CheckStep::Kind::unreadableFolder, unreadable});
    for (const std::string& file : found.files)
        steps.push_back({CheckStep::Kind::file, file});
}

}  // namespace

std::vector<CheckStep> checkSteps(const std::vector<std::string>& inputs, bool recursive)
{
    std::vector<CheckStep> steps;
    for (const std::string& name : inputs) {
        if (name == "-")
            steps.push_back({CheckStep::Kind::standardInput, name});
        else if (isFolder(name))
            addFolder(name, recursive, steps);
        else
            steps.push_back({CheckStep::Kind::file, name});
    }
    return steps;
}

std::vector<std::string> filesToCheck(const std::vector<CheckStep>& steps)
{
    std::vector<std::string> files;
    for (const CheckStep& step : steps)
        if (step.kind == CheckStep::Kind::file)
            files.push_back(step.name);
    return files;
}
