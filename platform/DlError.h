#pragma once

#include <QString>

#include <exception>
#include <initializer_list>
#include <vector>
#include <string>

namespace dl {

// Every failure carries a number, a text and the component it came from.
class DlError : public std::exception {
public:
    DlError(long number, QString text, QString source)
        : number_(number), text_(std::move(text)), source_(std::move(source)), what_(text_.toStdString())
    {
    }
    long Number() const { return number_; }
    const QString& Description() const { return text_; }
    const QString& Source() const { return source_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    long number_;
    QString text_;
    QString source_;
    std::string what_;
};

// The program's title, shown on boxes that name no title of their own.
QString AppTitle();

// "n; text" in a plain box under the program's title.
void ReportError(const DlError& e);
// "n:text" with the stop icon under the error's source.
void ReportErrorStop(const DlError& e);

// While a watch is alive, an error with one of its numbers that would be
// reported is kept instead of shown (the first one), so that the code that
// set the watch reports it once in its own words.
class ErrorWatch {
public:
    explicit ErrorWatch(std::initializer_list<long> numbers);
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    bool Seen() const { return seen_; }

private:
    friend bool keptByWatch(const DlError& e);
    std::vector<long> numbers_;
    bool seen_ = false;
    ErrorWatch* outer_ = nullptr;
};

} // namespace dl
