#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// What a control reported through its errorRaised signal while this lives.
template <typename Control> class RaisedErrors {
public:
    struct Error {
        int number = 0;
        QString description;
    };

    explicit RaisedErrors(Control& control)
        : m_connection(QObject::connect(&control, &Control::errorRaised,
                                        [this](int number, const QString& description) {
                                            errors.push_back({number, description});
                                        }))
    {
    }
    ~RaisedErrors() { QObject::disconnect(m_connection); }
    RaisedErrors(const RaisedErrors&) = delete;
    RaisedErrors& operator=(const RaisedErrors&) = delete;

    std::vector<int> numbers() const
    {
        std::vector<int> result;
        for (const Error& error : errors)
            result.push_back(error.number);
        return result;
    }

    std::vector<Error> errors;

private:
    QMetaObject::Connection m_connection;
};

// The number of the one error the action reported through the control's errorRaised, 0
// when it reported none. Every reported error says what went wrong.
template <typename Control> int raisedErrorOf(Control& control, const std::function<void()>& action)
{
    const RaisedErrors<Control> raised(control);
    action();
    EXPECT_LE(raised.errors.size(), 1u);
    if (raised.errors.empty())
        return 0;
    EXPECT_FALSE(raised.errors.front().description.isEmpty());
    return raised.errors.front().number;
}
