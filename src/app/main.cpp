/*
 * Passes the command line on and returns RunApplication's result as exit code.
 */
#include "app/application.hpp"

int main(int argc, char** argv) {
    return lt::app::RunApplication(argc, argv);
}
