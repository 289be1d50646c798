// ncre2c: exam preparation for level 2, C language, of the national computer rank examination.

#include "app/startup.h"

int main(int argc, char** argv) { return app::run(argc, argv); }
