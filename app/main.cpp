#include "app/gradient_app.h"

int main(int argc, char** argv) {
    hueloom::CGradientApp app(argc, argv);
    app.InitInstance();
    return 0;
}
