#pragma once
// The user-ID edits' validator: turns what is typed into upper case.

#include <QValidator>

namespace kv {

class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &Input, int &) const override
    {
        Input = Input.toUpper();
        return Acceptable;
    }
};

} // namespace kv
