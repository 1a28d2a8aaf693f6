// Until the editions' own header blocks are drawn, their place stays empty.
#include "paginas/EncabezadosEdicion.h"

void ImprimirEncabezadoDeEdicion(SuperficieImpresion&, EncabezadoDeEdicion, int16_t, bool, int32_t) {}
