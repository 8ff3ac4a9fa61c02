// The window's words for what the core reports as codes: one place, through tr().
#pragma once

#include <QString>
#include <vector>

#include "files/replace_file.h"
#include "kit/problem.h"
#include "project/edited_net.h"
#include "project/project_file.h"

namespace korvesta {

// "ファイル PATH に書き込めません（理由）".
QString WriteFailureText(const files::WriteFailure& failure);

// One sentence for a kit that cannot be laid out or written.
QString KitProblemText(const kit::KitProblem& problem);

// One sentence for a project file that cannot be read or does not fit its subject.
QString ProjectProblemText(const project::ProjectProblem& problem);

// Where a laid-out kit clashes, naming the pieces of the first clash and counting the others;
// "" for none.
QString ClashText(const std::vector<project::Clash>& clashes);

}  // namespace korvesta
