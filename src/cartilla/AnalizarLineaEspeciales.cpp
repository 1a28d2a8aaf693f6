// The interpreter's side of joist, connector, dowel-basket and pile-cage lines: which fields it
// checks itself, what it hands to the joist, dowel and pile modules, and which record fields it
// fills from their answer.
#include "cartilla/RamasEspeciales.h"

#include "especiales/Joist.h"
#include "especiales/Pasajuntas.h"
#include "especiales/Pilotes.h"
#include "plataforma/SepareCampos.h"

FinRama RamaJoist(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    // Take the fields now: the joist tables are read on first use and their reader splits lines
    // into the same shared arrays.
    const int16_t campos = a.NumeroCampos;
    const QString referencia = CamposTexto[3];
    const float longitud = CamposValor[4];
    const QString quinto = CamposTexto[5];

    if (campos != 4 && campos != 5 &&
        a.Rechazar(QStringLiteral("Los datos de JOIST son: Cantidad - JOIST - Referencia - Longitud -'C' ")))
        return FinRama::Terminar;
    if ((longitud <= 0 || longitud > 12) &&
        a.Rechazar(QStringLiteral("La longitud debe ser mayor que cero y menor que 12")))
        return FinRama::Terminar;
    if (campos == 5 && quinto != QLatin1String("C") &&
        a.Rechazar(QStringLiteral("El quinto dato debe ser nulo o una ''C'' para sección compuesta")))
        return FinRama::Terminar;
    r.TipoFigura = 17;
    if (campos == 5) {
        r.CodigoGancho1 = QStringLiteral("C");
        r.ConConectores = 1;
    } else {
        r.CodigoGancho1.clear();
    }
    r.LongitudCorte = longitud;
    r.LongitudRecta = longitud;
    r.Longitud = longitud;
    r.DimensionMayor = longitud;
    r.DimensionMenor = longitud;
    r.Peso = PesoJoist(referencia, longitud);
    r.IndiceJoist = BuscarFilaJoistSencillo(referencia, 1, 1);
    if (r.IndiceJoist <= 0) a.Rechazar(QStringLiteral("No está definido el joist ") + referencia);
    return FinRama::Terminar;
}

FinRama RamaConector(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    r.ConConectores = 1;
    if (a.NumeroCampos != 2 && a.Rechazar(QStringLiteral("Los datos de conector son: Cantidad - CONECTOR")))
        return FinRama::Terminar;
    r.TipoFigura = 18;
    AsegurarConstantesConector();
    r.Peso = PesoConector;
    return FinRama::Terminar;
}

FinRama RamaPasajunta(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    // The preamble found the dowel bar type; the basket keeps it in its own record.
    r.Lado3 = r.IndiceBarra;
    r.IndiceBarra = 0;
    r.MarcaPasajunta = 1;
    DatosPasajuntas canasta;
    QString mensaje;
    RevisarLineaPasajuntas(canasta, a.LineaOriginal, mensaje, r.Cantidad);
    // The basket's own check decides, whatever an earlier check answered or Continuar says.
    a.Respuesta = mensaje;
    if (mensaje != QLatin1String("BIEN")) return FinRama::Terminar;
    r.TipoFigura = 19;
    r.LongitudRecta = canasta.Longitud;
    r.Longitud = canasta.Longitud;
    r.LongitudCorte = canasta.Longitud;
    r.DimensionMayor = canasta.Longitud;
    r.DimensionY = canasta.Altura;
    r.Altura = canasta.Altura;
    r.Lado1 = canasta.Ancho;
    r.Lado2 = canasta.SeparacionPasadores;
    r.Peso = canasta.PesoTotalConDesperdicio;
    return FinRama::Cola;
}

FinRama RamaPilote(EstadoAnalisis& a) {
    LineaAnalizada& r = a.R;
    r.IndiceBarra = 0;
    r.MarcaPilote = 1;
    DatosPilote pilote;
    QString mensaje;
    RevisarLineaPilote(pilote, a.LineaOriginal, mensaje, r.Cantidad);
    a.Respuesta = mensaje;
    if (mensaje != QLatin1String("BIEN")) return FinRama::Terminar;
    r.TipoFigura = 20;
    r.LongitudRecta = pilote.LongitudTotal;
    r.Longitud = pilote.LongitudTotal;
    r.LongitudCorte = pilote.LongitudTotal;
    r.DimensionMayor = pilote.LongitudTotal;
    r.DimensionY = pilote.Diametro;
    r.Altura = pilote.Diametro;
    r.DiametroCirculo = pilote.Diametro;
    r.Peso = pilote.PesoTotal;
    r.CodigoGancho1 = pilote.TipoTransversal;
    return FinRama::Cola;
}
