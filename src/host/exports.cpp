// The module's three C exports. Everything else of the module is hidden.
#include "host/biblioteca.h"

#include <QApplication>
#include <QSqlDatabase>

#if defined(_WIN32)
#define DESOSSA_EXPORT extern "C" __declspec(dllexport)
#else
#define DESOSSA_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {
// The load-time block runs when the module is loaded into a process that already has its
// application object (the host creates it before loading the module).
struct CargaDoModulo {
    CargaDoModulo()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return; // DBSync runs the block once the application exists
        TBiblioteca::carrega();
    }
} g_carga;
} // namespace

// The second argument points to the host's open QSqlDatabase; the first and third are unused.
DESOSSA_EXPORT void DBSync(void *, void *handle, void *)
{
    TBiblioteca::DBSync(*static_cast<const QSqlDatabase *>(handle));
}

DESOSSA_EXPORT void Ex_F_PesagemDesossa(void *, bool modal)
{
    TBiblioteca::Ex_F_PesagemDesossa(modal);
}

DESOSSA_EXPORT void LibExit()
{
    TBiblioteca::LibExit();
}
