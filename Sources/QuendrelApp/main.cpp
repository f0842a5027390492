#include "QuendrelApp/Shell/ManagerSessionParserProbe.h"

int main(int argc, char** argv)
{
    wexla::ManagerSessionParserProbe::runIfRequested(argc, argv);
    return 0;
}
