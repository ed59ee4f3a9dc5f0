/*
 * Enters the program and passes Main's result on as exit status.
 */
#include "app/app.h"

int main(int argc, char** argv) {
    return engine::app::Main(argc, argv);
}
