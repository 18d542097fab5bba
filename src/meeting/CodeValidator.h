#pragma once
// What the field takes while it holds a meeting code: digits and dashes, no
// more digits than a code has nor characters than its shown form; spaces
// typed or pasted between the groups become dashes. A code still short is
// let through, so that "Войти по коду" can say what a code is.

#include <QValidator>

namespace tromel {

class CodeValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace tromel
