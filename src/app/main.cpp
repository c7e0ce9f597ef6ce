/*
 * Passes the command line on and returns the application's result as the exit code.
 */
#include "app/Application.h"

int main(int argc, char** argv) { return qv::Application::Main(argc, argv); }
