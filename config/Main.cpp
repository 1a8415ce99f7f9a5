// kolvarset, the configuration program of kolvar.
#include <QApplication>

#include "config/ConfigProgram.h"
#include "platform/ui/QtTranslation.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kolvar::InstallQtRussian();
    return kolvar::config::RunConfigProgram();
}
