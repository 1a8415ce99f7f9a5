// kolvarset, the configuration program of kolvar.
#include <QApplication>

#include "config/ConfigProgram.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return kolvar::config::RunConfigProgram();
}
