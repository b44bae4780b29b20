#pragma once
// The application of a benchmark that makes windows: the program's memory setting, an off-screen
// platform unless one is given, the Slovak number format, and messages printed instead of shown.
#include <QApplication>
#include <memory>

class TAplikaciaBenchmarku {
public:
    TAplikaciaBenchmarku(int& argc, char** argv);
    ~TAplikaciaBenchmarku();

private:
    std::unique_ptr<QApplication> FAplikacia;
};
