/*
 * Builds a fixed table of named picture holders once, fills the holders from files of the layout
 * folder and from the list logo file, and passes the pictures an edition needs to the page and
 * label builders. SoportesImagen keeps the table for the whole run, and Soporte finds a holder by
 * its exact name. EntregarSoportesImagen copies whatever pictures the holders have at the moment
 * it is called, so a picture loaded later reaches no builder until it is called again.
 * SoporteLogoDeEdicion picks a holder name, and for some editions it also changes a holder's
 * picture, so calling it changes shared state.
 */
#include "vista_previa/ImagenesVistaPrevia.h"

#include "archivos/SesionDeListas.h"
#include "entorno/Edicion.h"
#include "paginas/EtiquetasPedido.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

// Every holder starts with an empty picture. Soporte matches names exactly, with case, so the
// spelling in this table is the one callers must use. ImagenEtiquetasX starts at 0 x 0 and takes
// its size from its picture in CargarSoportesImagen.
std::vector<SoporteImagen> CrearSoportes() {
    const struct {
        const char* nombre;
        int32_t ancho, alto;
    } tabla[] = {
        {"ImagenLogo", 1755, 1005},
        {"ImagenConLogoX", 2445, 1425},
        {"ImagenEtiquetasX", 0, 0},
        {"ImagenX", 1005, 600},
        {"Imagenconlogogenerales", 1125, 585},
        {"ImagenEtiquetasQuenzel", 2880, 780},
        {"ImagenQuenzel", 14370, 2880},
        {"ImagenAguaQuenzel", 705, 645},
        {"ImagenConLogoquenzel", 1050, 1365},
        {"ImagenUlmeta1_0", 4305, 1710},
        {"ImagenUlmeta2_0", 8835, 4065},
        {"ImagenUlmeta2_1", 4005, 2955},
        {"e_1", 4005, 2955},
        {"LogoUlmetaRotado_0", 945, 1740},
        {"LogoUlmetaRotado_1", 1770, 7080},
        {"doravel", 4305, 1710},
        {"ImagenKrastel", 2355, 1500},
        {"LogoKrastelRotado", 1500, 6000},
        {"LogotipoQuillon_0", 3465, 1080},
        {"LogotipoQuillon_1", 945, 600},
        {"LogotipoQuillon_2", 1755, 990},
        {"LogotipoQuillon_3", 1185, 690},
        {"LogotipoQuillon_4", 1395, 570},
        {"ImagenAguaQuillon", 3495, 1845},
        {"ImagenAguaPenvari", 1335, 615},
        {"ImagenQuillonEtiquetas", 2895, 1140},
        {"ImagenVastrel", 14160, 4245},
        {"VastrelEtiquetas", 1980, 1410},
        {"ImagenAguaVastrel", 2775, 1425},
        {"ImagenConLogoVastrel", 2205, 1515},
        {"ImagenVastrelEstandar", 4215, 3060},
        {"ImagenMABE", 13590, 2970},
        {"ImageNeTIQUETASmAbE", 5325, 1260},
        {"ImagenAguaMaBe", 1110, 825},
        {"ImagenConLogoMABE", 1125, 915},
        {"ImagenMaBeEstandar", 1395, 870},
        {"ImagenPellux", 7140, 2175},
        {"ImageNeTIQUETASpellux", 5340, 1275},
        {"ImagenAguaPellux", 1380, 645},
        {"ImagenConLogoPellux", 1725, 645},
        {"ImagenPelluxEstandar", 1035, 450},
        {"ImagenAguaOstrine", 1410, 1035},
        {"LogotipoFendra", 795, 600},
        {"ImagenDeAguaHalvern", 2265, 1305},
        {"ImagenIcontec", 2205, 1515},
    };
    std::vector<SoporteImagen> r;
    // The vector keeps the table's order, and Soporte scans it from the front. Each name appears
    // once in the table, so every name finds exactly one holder.
    for (const auto& t : tabla) r.push_back({QString::fromLatin1(t.nombre), t.ancho, t.alto, QImage()});
    return r;
}

// A picture of the layout folder when the file exists and reads as a picture.
QImage ImagenDeDiseno(const QString& nombre) {
    // A null picture means the file is missing or could not be read. Every caller checks isNull
    // and leaves its holder as it was.
    return CargarImagenDeDiseno(nombre);
}

}  // namespace

std::vector<SoporteImagen>& SoportesImagen() {
    // The table is built on the first call and is never resized afterwards, so references returned
    // by Soporte stay valid for the whole run.
    static std::vector<SoporteImagen> soportes = CrearSoportes();
    return soportes;
}

// This is a linear scan by exact name.
SoporteImagen& Soporte(const QString& nombre) {
    for (SoporteImagen& s : SoportesImagen())
        if (s.Nombre == nombre) return s;
    // Every unknown name gets this same scratch holder, emptied on each miss. A read returns an
    // empty 0 x 0 holder, and a write to it is lost at the next miss.
    static SoporteImagen vacio;
    vacio = SoporteImagen();
    return vacio;
}

bool CargarImagenLogo(const QString& ruta) {
    // When the lookup finds no file it returns an empty string. Loading is then skipped and the
    // call fails without touching the holder.
    const QString local = BuscarSinMayusculas(RutaLocal(ruta));
    const QImage imagen = local.isEmpty() ? QImage() : CargarImagen(local);
    if (imagen.isNull()) return false;
    Soporte(QStringLiteral("ImagenLogo")).Imagen = imagen;
    return true;
}

void CargarSoportesImagen() {
    // The customers' own pictures are not shipped: a holder takes the layout folder's picture named
    // after it ("doravel.dat", "ImagenUlmeta1_0.dat") when the installation put one there. The three
    // holders filled below follow their own files.
    for (SoporteImagen& h : SoportesImagen()) {
        // These three holders are filled below from their own files, so a file named after them,
        // such as "ImagenLogo.dat", is never read.
        if (h.Nombre == QLatin1String("ImagenLogo") || h.Nombre == QLatin1String("ImagenConLogoX") ||
            h.Nombre == QLatin1String("ImagenEtiquetasX"))
            continue;
        // The file name is the holder name plus ".dat". For example, the holder "ImagenX" reads
        // "ImagenX.dat".
        const QImage imagen = ImagenDeDiseno(h.Nombre + QStringLiteral(".dat"));
        // A missing or unreadable file keeps the picture the holder already had, so calling this
        // again never erases pictures loaded earlier.
        if (!imagen.isNull()) h.Imagen = imagen;
    }
    const QImage logo = ImagenDeDiseno(QStringLiteral("small.dat"));
    if (!logo.isNull()) Soporte(QStringLiteral("ImagenConLogoX")).Imagen = logo;
    SoporteImagen& etiquetas = Soporte(QStringLiteral("ImagenEtiquetasX"));
    const QImage tag = ImagenDeDiseno(QStringLiteral("tag.dat"));
    if (!tag.isNull()) etiquetas.Imagen = tag;
    // The holder takes the size its picture reports, taken over as twips.
    etiquetas.Ancho = etiquetas.Imagen.isNull() ? 0 : etiquetas.Imagen.width();
    etiquetas.Alto = etiquetas.Imagen.isNull() ? 0 : etiquetas.Imagen.height();
    // ImagenLogo is loaded only while it is empty, so a logo set earlier by CargarImagenLogo
    // survives. A blank or all-space ArchivoLogo skips the load.
    if (Soporte(QStringLiteral("ImagenLogo")).Imagen.isNull() && !ArchivoLogo.trimmed().isEmpty())
        CargarImagenLogo(ArchivoLogo);
}

QString SoporteLogoDeEdicion(const Edicion& e, bool* sinLogotipo) {
    // The flag is cleared first, so it reads true only on the one production path that has no
    // logo.
    if (sinLogotipo) *sinLogotipo = false;
    // ImagenPelluxEstandar takes the layout folder's picture when the file is there; without it the
    // holder named (ImagenPelluxEstandar, or ImagenConLogoX) loses its picture for the rest of the
    // run.
    const auto conArchivo = [](const char* archivo, const char* sinArchivo) {
        const QImage imagen = ImagenDeDiseno(QString::fromLatin1(archivo));
        if (!imagen.isNull()) {
            Soporte(QStringLiteral("ImagenPelluxEstandar")).Imagen = imagen;
            return QStringLiteral("ImagenPelluxEstandar");
        }
        const QString holder = QString::fromLatin1(sinArchivo);
        Soporte(holder).Imagen = QImage();
        return holder;
    };
    // The first matching flag wins, so an edition with several flags gets the holder of the
    // earliest test.
    if (e.EdicionProduccion || e.EdicionDosBodegas) {
        if (e.Vastrel) return QStringLiteral("ImagenConLogoVastrel");
        if (e.Brontal || e.Vimbre) return QStringLiteral("ImagenConLogoX");
        if (e.Quenzel) return QStringLiteral("ImagenConLogoquenzel");
        if (e.Marbeta) return QStringLiteral("ImagenConLogoMABE");
        if (e.Pellux) return QStringLiteral("ImagenConLogoPellux");
        if (e.Ostrine || e.Torvalle || e.Tesmar) return QStringLiteral("ImagenConLogoX");
        if (e.QW) return conArchivo("small.dat", "ImagenConLogoX");
        if (e.Curvane || e.Oxtal) return conArchivo("standard.dat", "ImagenConLogoX");
        if (e.Halvern || e.Dravon) return QStringLiteral("ImagenConLogoX");
        // These three editions get their logos from the background pictures that
        // EntregarSoportesImagen chooses by sub-code. They return no holder and raise no flag.
        if (e.Krastel || e.Quillon || e.Ulmeta) return QString();
        if (sinLogotipo) *sinLogotipo = true;
        return QString();
    }
    // For editions that are not production editions, a flag that matches none of these tests gives
    // an empty name, meaning no logo, and the flag stays false.
    if (e.Vastrel) return QStringLiteral("ImagenVastrelEstandar");
    if (e.Marbeta) return QStringLiteral("ImagenMaBeEstandar");
    if (e.Pellux) return QStringLiteral("ImagenPelluxEstandar");
    if (e.Quenzel || e.QW || e.Ostrine || e.Torvalle || e.Curvane || e.Tesmar || e.Halvern || e.Dravon || e.Vimbre ||
        e.Brontal || e.Oxtal)
        return conArchivo("standard.dat", "ImagenPelluxEstandar");
    return QString();
}

// An empty result tells LogoDelResumenPrevio to use the rendering's own logo. The tests run in
// order, and the first match wins.
QString SoporteLogoResumenPrevio(const Edicion& e) {
    if (e.Marbeta) return QStringLiteral("ImagenConLogoMABE");
    if (e.Pellux) return QStringLiteral("ImagenConLogoPellux");
    if (e.QW || e.Vimbre || e.Brontal || e.Ostrine || e.Torvalle || e.Oxtal || e.Curvane || e.Tesmar || e.Halvern ||
        e.Dravon)
        return QStringLiteral("ImagenConLogoX");
    if (e.Quenzel) return QStringLiteral("ImagenConLogoquenzel");
    return QString();
}

void EntregarSoportesImagen(const Edicion& e) {
    ImagenesEdicion& im = ImagenesDeEdicion;
    // ImagenesDeEdicion is reset whole, so no picture of a previously handed edition carries over.
    im = ImagenesEdicion();
    // This call passes no flag pointer, so no logo error is reported from here. It may still
    // refill or empty a holder, as described at conArchivo.
    const QString logo = SoporteLogoDeEdicion(e);
    if (!logo.isEmpty()) im.Logos[0] = Soporte(logo).Imagen;
    // The page backgrounds of these editions print their own logos, chosen by the sub-code.
    if (e.Ulmeta) {
        im.Logos[0] = Soporte(QStringLiteral("ImagenUlmeta1_0")).Imagen;
    } else if (e.Krastel) {
        im.Logos[0] = Soporte(QStringLiteral("ImagenKrastel")).Imagen;
    } else if (e.Quillon) {
        // Slots 0 to 4 take the holders with suffixes _0 to _4, and all five of those holders
        // exist in the table.
        for (size_t i = 0; i < 5; ++i) im.Logos[i] = Soporte(QStringLiteral("LogotipoQuillon_%1").arg(i)).Imagen;
        im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaQuillon")).Imagen;
        im.MarcaDeAguaAlterna = Soporte(QStringLiteral("ImagenAguaPenvari")).Imagen;
    }
    // These are separate tests, so if an edition has several of these flags, the last matching one
    // sets the watermark.
    if (e.Vastrel) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaVastrel")).Imagen;
    if (e.Marbeta) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaMaBe")).Imagen;
    if (e.Pellux) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaPellux")).Imagen;
    if (e.Ostrine) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaOstrine")).Imagen;
    // The label builders take the label holders with their pictures and sizes.
    const auto etiqueta = [](const char* nombre) {
        const SoporteImagen& h = Soporte(QString::fromLatin1(nombre));
        // The label builders get a copy of the picture together with its design size as doubles.
        return ImagenEtiqueta{h.Imagen, double(h.Ancho), double(h.Alto)};
    };
    ImagenesDeEtiquetas& et = ImagenesEtiquetas;
    et.ImagenEtiquetasX = etiqueta("ImagenEtiquetasX");
    et.LogoUlmetaRotado = {etiqueta("LogoUlmetaRotado_0"), etiqueta("LogoUlmetaRotado_1")};
    et.LogoKrastelRotado = etiqueta("LogoKrastelRotado");
    et.ImageNeTIQUETASMaBe = etiqueta("ImageNeTIQUETASmAbE");
    et.ImageNeTIQUETASpellux = etiqueta("ImageNeTIQUETASpellux");
    et.ImagenQuillonEtiquetas = etiqueta("ImagenQuillonEtiquetas");
    et.ImagenEtiquetasQuenzel = etiqueta("ImagenEtiquetasQuenzel");
    et.ImagenVastrelEtiquetas = etiqueta("VastrelEtiquetas");
    LogosDeEtiquetasPedido& pedido = LogosEtiquetasPedido;
    const auto imagen = [](const QString& nombre) { return Soporte(nombre).Imagen; };
    pedido.doravel = imagen(QStringLiteral("doravel"));
    // The loop runs over the whole array, but the table has a holder only for suffix _0. Every
    // higher index gets the empty scratch holder.
    for (size_t i = 0; i < pedido.ImagenUlmeta1.size(); ++i)
        pedido.ImagenUlmeta1[i] = imagen(QStringLiteral("ImagenUlmeta1_%1").arg(i));
    pedido.ImagenKrastel = imagen(QStringLiteral("ImagenKrastel"));
    pedido.ImagenVastrel = imagen(QStringLiteral("ImagenVastrel"));
    pedido.ImagenMaBe = imagen(QStringLiteral("ImagenMABE"));
    pedido.ImagenPellux = imagen(QStringLiteral("ImagenPellux"));
    pedido.ImagenX = imagen(QStringLiteral("ImagenX"));
    pedido.ImagenQuenzel = imagen(QStringLiteral("ImagenQuenzel"));
}
