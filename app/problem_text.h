// The window's words for what the core reports as codes: one place, through tr().
#pragma once

#include <QString>

#include "files/replace_file.h"
#include "kit/problem.h"

namespace korvesta {

// "ファイル PATH に書き込めません（理由）".
QString WriteFailureText(const files::WriteFailure& failure);

// One sentence for a kit that cannot be laid out or written.
QString KitProblemText(const kit::KitProblem& problem);

}  // namespace korvesta
