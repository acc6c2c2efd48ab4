// The radio's music: a small stereo synthesiser and the three tracks of the loop.
#include "Musica.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Musica {
namespace {

constexpr double Pi2 = 6.283185307179586;

/// A sine by table: the tracks need hundreds of millions of them.
class TTabelaSeno {
public:
    TTabelaSeno()
    {
        // The table holds Tamanho+1 samples. This lets the interpolation below read FValores[i +
        // 1] when i is Tamanho-1. The extra sample is sin(2π), which closes the cycle.
        for (size_t i = 0; i <= Tamanho; ++i)
            FValores[i] = float(std::sin(Pi2 * double(i) / Tamanho));
    }
    /// sin(2π·ciclos)
    float operator()(double ciclos) const
    {
        // Phases are in cycles. Only the fractional part is kept, so phases that have grown large
        // still land inside one table period. For example, 2.25 cycles gives x = 1024, which reads
        // sin(π/2) = 1.
        const double x = (ciclos - std::floor(ciclos)) * Tamanho;
        const size_t i = size_t(x);
        const float f = float(x - double(i));
        // Linear interpolation between the two neighbouring table samples.
        return FValores[i] + f * (FValores[i + 1] - FValores[i]);
    }

private:
    static constexpr size_t Tamanho = 4096;
    std::array<float, Tamanho + 1> FValores{};
};

const TTabelaSeno Seno;

/// Frequency of a note written "A4", "C#3", "Bb2".
double Frequencia(const QString& nome)
{
    // These are semitones above C, indexed by the letter minus 'A'. Take "C#3": C is 0, and the
    // sharp makes it 1. The MIDI number is 12·(3+1)+1 = 49, so the frequency is 440·2^(-20/12) ≈
    // 138.6 Hz. "A4" gives MIDI 69, which is exactly 440 Hz.
    static const int Degraus[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int semitom = Degraus[nome[0].toUpper().unicode() - 'A'];
    int i = 1;
    if (nome[i] == QLatin1Char('#')) {
        ++semitom;
        ++i;
    } else if (nome[i] == QLatin1Char('b')) {
        --semitom;
        ++i;
    }
    const int oitava = nome.mid(i).toInt();
    const int midi = 12 * (oitava + 1) + semitom;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// A cheap deterministic noise source.
class TRuido {
public:
    // The seed is spread by an odd multiplier, and 1 is added. The +1 keeps seed 0 from starting
    // the xorshift at zero, where it would stay silent.
    explicit TRuido(uint32_t semente) : FEstado(semente * 2654435761u + 1) {}
    float operator()()
    {
        FEstado ^= FEstado << 13;
        FEstado ^= FEstado >> 17;
        FEstado ^= FEstado << 5;
        // The 32-bit state is read as a signed number and scaled by 2^31. This gives a value in
        // [-1, 1).
        return float(int32_t(FEstado)) / 2147483648.0f;
    }

private:
    uint32_t FEstado;
};

/// Attack, hold and release in seconds: the loudness of a note at time t.
double Envelope(double t, double duracao, double ataque, double soltura)
{
    // Before 0 and after duracao+soltura the result is silent. Because of that early return, a
    // release of 0 never divides by zero. Example with duracao 1, ataque 0.35 and soltura 0.6: t =
    // 0.175 gives 0.5 on the rise, and t = 1.3 gives 1 − 0.3/0.6 = 0.5 on the fall.
    if (t < 0 || t > duracao + soltura)
        return 0;
    const double subida = ataque > 0 ? std::min(1.0, t / ataque) : 1.0;
    const double descida = t <= duracao ? 1.0 : 1.0 - (t - duracao) / soltura;
    return subida * descida;
}

enum class TTimbre { Cordas, Metal, Flauta, Harpa, Baixo, Sino };

/// A song being written: instruments add themselves to a stereo bus.
class TPartitura {
public:
    TPartitura(double bpm, double compassos, int tempos = 4)
        : FBatida(60.0 / bpm)
        , FTempos(tempos)
    {
        // Each sample buffer covers every bar, plus a 2.5 s tail for releases, bells and reverb.
        // At 104 bpm one beat is 0.577 s, so 17 bars of 4 beats last 39.2 s, and the buffer holds
        // 41.7 s of samples. Anything written past its end is dropped by Somar.
        const size_t n = size_t((compassos * tempos * FBatida + 2.5) * Taxa);
        FEsquerda.assign(n, 0);
        FDireita.assign(n, 0);
    }

    double Batida() const { return FBatida; }

    /// Plays a line written "D4/1 F4/.5 -/.5 A4+C5/2" (notes joined by "+" sound together,
    /// "-" rests), starting at beat `inicio`; returns the beat after it.
    double Linha(TTimbre timbre, double inicio, const QString& notas, double volume, double pan)
    {
        // Linha and Rufar count in beats. Nota and Golpe take seconds, so callers of those two
        // multiply by Batida().
        double batida = inicio;
        for (const QString& evento : notas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString altura = evento.section(QLatin1Char('/'), 0, 0);
            // An event with no "/" has duration 0. Its notes are still played, but the line does
            // not move forward.
            const double duracao = evento.section(QLatin1Char('/'), 1, 1).toDouble();
            if (altura != QLatin1String("-"))
                for (const QString& nota : altura.split(QLatin1Char('+')))
                    Nota(timbre, batida * FBatida, duracao * FBatida, Frequencia(nota), volume, pan);
            batida += duracao;
        }
        return batida;
    }

    /// One note of an instrument.
    void Nota(TTimbre timbre, double inicio, double duracao, double freq, double volume, double pan)
    {
        // The numbers passed to Aditiva are attack and release in seconds, the number of
        // harmonics, their roll-off and the vibrato depth. Harpa and Sino ignore the note's
        // duration and always ring for 2.5 s.
        switch (timbre) {
        case TTimbre::Harpa: Pluck(inicio, freq, volume, pan, 0.996); return;
        case TTimbre::Cordas: Aditiva(inicio, duracao, freq, volume, pan, 0.35, 0.6, 7, 1.0, 0.003); return;
        case TTimbre::Metal: Aditiva(inicio, duracao, freq, volume, pan, 0.04, 0.12, 9, 0.75, 0.004); return;
        case TTimbre::Flauta: Aditiva(inicio, duracao, freq, volume, pan, 0.06, 0.15, 3, 2.5, 0.006); return;
        case TTimbre::Baixo: Aditiva(inicio, duracao, freq, volume, pan, 0.01, 0.08, 4, 1.6, 0); return;
        case TTimbre::Sino: Sino(inicio, freq, volume, pan); return;
        }
    }

    /// Drums written as a pattern of one character per step ("x" hit, "." rest), repeated.
    void Bateria(double inicio, double compassos, const QString& bumbo, const QString& caixa, const QString& chimbal,
        double volume)
    {
        // The kick pattern sets the number of steps. The snare and hi-hat patterns are indexed
        // with the same steps, so they need at least as many characters. With 16 steps at 104 bpm,
        // each step lasts 4·0.577/16 ≈ 0.144 s.
        const int passos = int(bumbo.size());
        const double passo = FTempos * FBatida / passos;
        for (int c = 0; c < int(compassos); ++c)
            for (int i = 0; i < passos; ++i) {
                const double t = (inicio + c * FTempos) * FBatida + i * passo;
                if (bumbo[i] == QLatin1Char('x'))
                    Tambor(t, volume, 110, 45, 0.35);
                if (caixa[i] == QLatin1Char('x'))
                    Caixa(t, volume * 0.6, unsigned(c * 97 + i));
                if (chimbal[i] == QLatin1Char('x'))
                    Chimbal(t, volume * 0.18, unsigned(c * 31 + i));
            }
    }

    /// One drum hit whose pitch falls from f0 to f1.
    void Golpe(double inicio, double volume, double f0, double f1, double duracao) { Tambor(inicio, volume, f0, f1, duracao); }

    /// A timpani roll swelling into a hit.
    void Rufar(double inicio, double batidas, double freq, double volume)
    {
        const double t0 = inicio * FBatida;
        // The roll has eight strokes per beat. Their loudness climbs from 0.15 to nearly 0.5 of
        // volume, and a full hit lands at the end of the roll. For example, Rufar(0, 3, …) plays
        // 24 strokes and then the hit on beat 3.
        const int golpes = int(batidas * 8);
        for (int i = 0; i < golpes; ++i)
            Tambor(t0 + i * FBatida / 8, volume * (0.3 + 0.7 * i / golpes) * 0.5, freq * 1.05, freq, 0.4);
        Tambor(t0 + batidas * FBatida, volume, freq * 1.1, freq, 1.2);
    }

    /// The song with a room around it, faded at both ends.
    TGravacao Mixar()
    {
        // The reverb is added before the peak is measured. This way the normalisation also covers
        // the reverb tail.
        Sala();
        TGravacao g;
        const size_t n = FEsquerda.size();
        g.Esquerda.resize(n);
        g.Direita.resize(n);
        // Starting from a tiny peak keeps a silent buffer from dividing by zero.
        float pico = 1e-6f;
        for (size_t i = 0; i < n; ++i)
            pico = std::max({pico, std::abs(FEsquerda[i]), std::abs(FDireita[i])});
        // The loudest sample is scaled to 0.89. The song then fades in linearly over the first
        // 0.05 s and fades out over the last 2 s.
        const float ganho = 0.89f / pico;
        const size_t entrada = size_t(0.05 * Taxa);
        const size_t saida = size_t(2.0 * Taxa);
        for (size_t i = 0; i < n; ++i) {
            float f = ganho;
            if (i < entrada)
                f *= float(i) / float(entrada);
            if (i + saida > n)
                f *= float(n - i) / float(saida);
            g.Esquerda[i] = FEsquerda[i] * f;
            g.Direita[i] = FDireita[i] * f;
        }
        return g;
    }

private:
    void Somar(size_t i, float valor, double pan)
    {
        // Equal-power pan. A pan of -1 sends everything left, and a pan of 0 puts √0.5 ≈ 0.707 on
        // each side.
        if (i >= FEsquerda.size())
            return;
        FEsquerda[i] += valor * float(std::sqrt(0.5 * (1 - pan)));
        FDireita[i] += valor * float(std::sqrt(0.5 * (1 + pan)));
    }

    /// Harmonics 1..n at 1/k^queda, with a slight vibrato; a soft or hard attack.
    void Aditiva(double inicio, double duracao, double freq, double volume, double pan, double ataque, double soltura,
        int harmonicos, double queda, double vibrato)
    {
        const size_t i0 = size_t(inicio * Taxa);
        const size_t n = size_t((duracao + soltura) * Taxa);
        double fase = 0;
        std::vector<double> amplitudes(static_cast<size_t>(harmonicos));
        double soma = 0;
        for (int k = 1; k <= harmonicos; ++k)
            soma += amplitudes[size_t(k - 1)] = std::pow(double(k), -queda);
        for (size_t j = 0; j < n; ++j) {
            const double t = double(j) / Taxa;
            const double env = Envelope(t, duracao, ataque, soltura);
            // The phase is accumulated in cycles, so the 5.2 Hz vibrato bends the pitch without
            // jumps. The vibrato depth fades in over the first half second.
            fase += freq * (1 + vibrato * Seno(5.2 * t) * std::min(1.0, t * 2)) / Taxa;
            double v = 0;
            // Harmonics at or above 16 kHz are skipped.
            for (int k = 1; k <= harmonicos && k * freq < 16000; ++k)
                v += amplitudes[size_t(k - 1)] * Seno(fase * k);
            Somar(i0 + j, float(volume * env * v / soma), pan);
        }
    }

    /// A plucked string (a delay line of noise, averaged as it goes round).
    void Pluck(double inicio, double freq, double volume, double pan, double sustentacao)
    {
        // This is a plucked string: the delay line is one period long, in samples, and never
        // shorter than 2. Each pass replaces a sample with the scaled average of itself and the
        // sample read before it. This makes the high frequencies die away first.
        const size_t periodo = std::max<size_t>(2, size_t(Taxa / freq));
        std::vector<float> linha(periodo);
        // The seed comes from the start time and the pitch. Repeated notes differ, but each render
        // is the same.
        TRuido ruido(unsigned(inicio * 1000 + freq));
        for (float& v : linha)
            v = ruido();
        const size_t i0 = size_t(inicio * Taxa);
        const size_t n = size_t(2.5 * Taxa);
        float anterior = 0;
        for (size_t j = 0; j < n; ++j) {
            const size_t k = j % periodo;
            const float atual = linha[k];
            linha[k] = float(sustentacao) * 0.5f * (atual + anterior);
            anterior = atual;
            Somar(i0 + j, float(volume) * atual, pan);
        }
    }

    void Sino(double inicio, double freq, double volume, double pan)
    {
        const size_t i0 = size_t(inicio * Taxa);
        const size_t n = size_t(2.5 * Taxa);
        // Each partial is {frequency ratio, amplitude, decay per second}. The ratios are not whole
        // numbers, and the higher partials fade faster.
        const double parciais[][3] = {{1, 1, 1.6}, {2.76, 0.4, 3}, {5.4, 0.2, 5}};
        for (size_t j = 0; j < n; ++j) {
            const double t = double(j) / Taxa;
            double v = 0;
            for (const auto& p : parciais)
                v += p[1] * std::exp(-p[2] * t) * Seno(freq * p[0] * t);
            // The 2 ms attack ramp keeps the onset from clicking.
            Somar(i0 + j, float(volume * std::min(1.0, t / 0.002) * v), pan);
        }
    }

    void Tambor(double inicio, double volume, double f0, double f1, double duracao)
    {
        const size_t i0 = size_t(inicio * Taxa);
        const size_t n = size_t(duracao * Taxa);
        double fase = 0;
        for (size_t j = 0; j < n; ++j) {
            const double t = double(j) / Taxa;
            // The pitch starts at f0 and slides toward f1 at a rate of 18 per second. For
            // Tambor(110 → 45), the frequency 0.1 s in is 45 + 65·e^-1.8 ≈ 55.7 Hz. The loudness
            // falls by e^-4 over duracao.
            fase += (f1 + (f0 - f1) * std::exp(-t * 18)) / Taxa;
            Somar(i0 + j, float(volume * std::exp(-t * 4.0 / duracao) * Seno(fase)), 0);
        }
    }

    void Caixa(double inicio, double volume, unsigned semente)
    {
        const size_t i0 = size_t(inicio * Taxa);
        const size_t n = size_t(0.2 * Taxa);
        TRuido ruido(semente);
        float baixo = 0;
        for (size_t j = 0; j < n; ++j) {
            const double t = double(j) / Taxa;
            const float branco = ruido();
            // A one-pole lowpass follows the noise. The noise minus its lowpass keeps the bright
            // rattle, and a decaying 190 Hz tone is added as the drum's body.
            baixo += 0.35f * (branco - baixo);
            const double v = 0.8 * (branco - baixo) * std::exp(-t * 22) + 0.5 * Seno(190 * t) * std::exp(-t * 30);
            Somar(i0 + j, float(volume * v), 0.1);
        }
    }

    void Chimbal(double inicio, double volume, unsigned semente)
    {
        const size_t i0 = size_t(inicio * Taxa);
        const size_t n = size_t(0.06 * Taxa);
        TRuido ruido(semente + 7);
        float baixo = 0;
        for (size_t j = 0; j < n; ++j) {
            const float branco = ruido();
            // The coefficient here is larger than the snare's 0.6 versus 0.35. The lowpass follows
            // the noise more closely, so the difference keeps only the brightest part.
            baixo += 0.6f * (branco - baixo);
            Somar(i0 + j, float(volume * (branco - baixo) * std::exp(-double(j) / Taxa * 60)), 0.35);
        }
    }

    /// A small hall: parallel combs and two all-passes per side, mixed under the dry sound.
    void Sala()
    {
        // This is a Schroeder-style reverb. First, four feedback combs run in parallel, each with
        // damping (0.7/0.3) and feedback 0.8; their outputs are summed at 0.25 each. Then two
        // all-passes run in series. All delays are in samples.
        auto reverberar = [](const std::vector<float>& seco, int desvio) {
            const int combs[] = {1557, 1617, 1491, 1422};
            const int passa[] = {556, 441};
            std::vector<float> molhado(seco.size(), 0);
            for (int c : combs) {
                const size_t d = size_t(c + desvio);
                std::vector<float> buffer(d, 0);
                float filtro = 0;
                for (size_t i = 0; i < seco.size(); ++i) {
                    const float saida = buffer[i % d];
                    filtro = saida * 0.7f + filtro * 0.3f;
                    buffer[i % d] = seco[i] + filtro * 0.80f;
                    molhado[i] += saida * 0.25f;
                }
            }
            for (int a : passa) {
                const size_t d = size_t(a + desvio);
                std::vector<float> buffer(d, 0);
                for (size_t i = 0; i < molhado.size(); ++i) {
                    const float guardado = buffer[i % d];
                    const float entrada = molhado[i];
                    buffer[i % d] = entrada + guardado * 0.5f;
                    molhado[i] = guardado - entrada;
                }
            }
            return molhado;
        };
        const std::vector<float> esquerda = reverberar(FEsquerda, 0);
        // The right side's delays are 23 samples longer, so the two sides decorrelate. Both wet
        // signals are computed from the dry buffers before either buffer is changed.
        const std::vector<float> direita = reverberar(FDireita, 23);
        for (size_t i = 0; i < FEsquerda.size(); ++i) {
            FEsquerda[i] += 0.22f * esquerda[i];
            FDireita[i] += 0.22f * direita[i];
        }
    }

    // FBatida is seconds per beat, and FTempos is beats per bar. The two buffers hold the left and
    // right samples at Taxa per second.
    double FBatida;
    int FTempos;
    std::vector<float> FEsquerda;
    std::vector<float> FDireita;
};

/// Arpeggios of a chord sequence: each chord one bar, its notes in the pattern given.
QString Arpejos(const QStringList& acordes, const QList<int>& padrao, double passo)
{
    QStringList notas;
    for (const QString& acorde : acordes) {
        const QStringList tons = acorde.split(QLatin1Char('+'));
        for (int i : padrao)
            notas << tons[i % tons.size()] + QStringLiteral("/") + QString::number(passo);
    }
    return notas.join(QLatin1Char(' '));
}

/// Whole-bar chords for the strings.
QString Blocos(const QStringList& acordes, int tempos = 4)
{
    QStringList notas;
    for (const QString& acorde : acordes)
        notas << acorde + QStringLiteral("/") + QString::number(tempos);
    return notas.join(QLatin1Char(' '));
}

/// Roots of the chords, as a bass line of the given rhythm.
QString Baixo(const QStringList& raizes, const QString& ritmo)
{
    QStringList notas;
    for (const QString& raiz : raizes)
        for (const QString& d : ritmo.split(QLatin1Char(' ')))
            notas << (d.startsWith(QLatin1Char('-')) ? d : raiz + QStringLiteral("/") + d);
    return notas.join(QLatin1Char(' '));
}

/// A band playing eight bars: strings on the chords, the bass on the roots, the drums, the brass theme.
struct TBanda {
    QStringList Acordes;
    QStringList Raizes;
    QString RitmoBaixo;
    QString Bumbo, Caixa, Chimbal;
};

void Rodada(TPartitura& p, double inicio, const TBanda& banda, const QString& tema)
{
    // Each layer gets its own volume and pan. The strings sit left of centre and the brass right.
    p.Linha(TTimbre::Cordas, inicio, Blocos(banda.Acordes), 0.15, -0.3);
    p.Linha(TTimbre::Baixo, inicio, Baixo(banda.Raizes, banda.RitmoBaixo), 0.33, 0);
    p.Bateria(inicio / 4, 8, banda.Bumbo, banda.Caixa, banda.Chimbal, 0.52);
    p.Linha(TTimbre::Metal, inicio, tema, 0.29, 0.2);
}

TGravacao Marcha()
{
    // D minor, 16 bars at 104: drums, timpani, brass theme answered by the strings.
    TPartitura p(104, 17);
    const TBanda banda = {{"D3+F3+A3", "Bb2+D3+F3", "C3+E3+G3", "A2+C#3+E3", "D3+F3+A3", "G2+Bb2+D3", "A2+C#3+E3", "D3+F3+A3"},
        {"D2", "Bb1", "C2", "A1", "D2", "G1", "A1", "D2"}, "1.5 .5 1 1", "x.......x.......", "....x..x....x.xx",
        "x.x.x.x.x.x.x.x."};
    // The piece opens with a timpani roll over beats 0–3. Its hit lands on beat 3, just before the
    // first round starts on beat 4.
    p.Rufar(0, 3, 73.4, 0.9);
    for (int volta = 0; volta < 2; ++volta) {
        // Each round is 8 bars, or 32 beats, so the rounds begin on beats 4 and 36.
        const double b = 4 + volta * 32;
        const QString tema = volta == 0
            ? "D4/1.5 A3/.5 D4/1 F4/1 E4/1.5 D4/.5 C4/2 Bb3/1.5 C4/.5 D4/1 E4/1 A3/4 "
              "D4/1.5 A3/.5 D4/1 F4/1 G4/1.5 F4/.5 E4/2 F4/1 E4/1 D4/1 C#4/1 D4/4"
            : "F4/1.5 E4/.5 F4/1 A4/1 G4/1.5 F4/.5 E4/2 D4/1.5 E4/.5 F4/1 G4/1 E4/4 "
              "A4/1.5 G4/.5 F4/1 D4/1 Bb4/1.5 A4/.5 G4/2 A4/1 G4/1 E4/1 C#4/1 D4/4";
        Rodada(p, b, banda, tema);
        if (volta == 1)
            p.Linha(TTimbre::Metal, b, QString(tema).replace(QLatin1Char('4'), QLatin1Char('3')), 0.16, -0.2);
    }
    // The two rounds end on beat 68, where the closing hit and chord come in. Golpe takes seconds,
    // so the beat is multiplied by Batida().
    p.Golpe(68 * p.Batida(), 1.0, 80, 73.4, 1.5);
    p.Linha(TTimbre::Cordas, 68, "D3+F3+A3+D4/3", 0.2, 0);
    return p.Mixar();
}

TGravacao Acampamento()
{
    // A minor, 12 bars at 76: harp arpeggios, a flute over soft strings, a bell now and then.
    TPartitura p(76, 13);
    const QStringList acordes = {"A3+C4+E4", "F3+A3+C4", "C3+E3+G3", "G3+B3+D4", "A3+C4+E4", "D3+F3+A3", "E3+G#3+B3",
        "A3+C4+E4", "F3+A3+C4", "G3+B3+D4", "E3+G#3+B3", "A3+C4+E4"};
    // Eight half-beat steps fill each bar, so the harp keeps pace with the one-bar string chords.
    p.Linha(TTimbre::Harpa, 0, Arpejos(acordes, {0, 1, 2, 1, 0, 2, 1, 2}, 0.5), 0.32, 0.35);
    p.Linha(TTimbre::Cordas, 0, Blocos(acordes), 0.12, -0.35);
    p.Linha(TTimbre::Baixo, 0, Baixo({"A1", "F1", "C2", "G1", "A1", "D2", "E1", "A1", "F1", "G1", "E1", "A1"}, "2 2"), 0.2, 0);
    // The flute enters after two bars, on beat 8.
    p.Linha(TTimbre::Flauta, 8,
        "E5/1.5 D5/.5 C5/1 B4/1 A4/3 -/1 C5/1.5 B4/.5 A4/1 G4/1 E4/3 -/1 "
        "A4/1 B4/1 C5/1 D5/1 E5/2 F5/1 E5/1 D5/1.5 C5/.5 B4/1 G#4/1 A4/4 "
        "C5/1.5 D5/.5 E5/2 D5/1.5 C5/.5 B4/2 B4/1 C5/1 D5/1 B4/1 A4/4",
        0.26, 0.1);
    // Nota takes seconds, so the beats 0, 16 and 32 are converted by Batida().
    for (int b : {0, 16, 32})
        p.Nota(TTimbre::Sino, b * p.Batida(), 1, 880, 0.12, -0.5);
    p.Nota(TTimbre::Sino, 48 * p.Batida(), 1, 440, 0.16, 0.4);
    return p.Mixar();
}

TGravacao Fanfarra()
{
    // C major, 18 bars at 126: the fanfare of a conquered continent.
    TPartitura p(126, 19);
    const TBanda banda = {{"C3+E3+G3", "F3+A3+C4", "G3+B3+D4", "C3+E3+G3", "A2+C3+E3", "F3+A3+C4", "G3+B3+D4", "C3+E3+G3"},
        {"C2", "F1", "G1", "C2", "A1", "F1", "G1", "C2"}, "1 .5 .5 1 1", "x...x...x...x...", "....x.......x...",
        "x.xxx.xxx.xxx.xx"};
    // The opening brass call starts on beat 0. The roll runs from beat 6 and lands its hit on beat
    // 8, where the first round begins.
    p.Linha(TTimbre::Metal, 0, "G3/.5 G3/.5 G3/.5 C4/2.5 G3/.5 C4/.5 E4/.5 G4/2.5 -/1", 0.32, 0);
    p.Rufar(6, 2, 65.4, 0.8);
    for (int volta = 0; volta < 2; ++volta) {
        const double b = 8 + volta * 32;
        const QString tema = volta == 0
            ? "C4/1 E4/.5 G4/.5 C5/2 A4/1 C5/.5 A4/.5 F4/2 G4/1 B4/.5 D5/.5 G5/1.5 F5/.5 E5/4 "
              "A4/1 C5/.5 E5/.5 A5/2 F5/1 A5/.5 F5/.5 C5/2 D5/1 G5/.5 F5/.5 E5/1 D5/1 C5/4"
            : "E5/1 G5/.5 E5/.5 C5/2 F5/1 A5/.5 F5/.5 C5/2 D5/1 F5/.5 D5/.5 B4/1.5 C5/.5 G4/4 "
              "C5/1 E5/.5 C5/.5 A4/2 A4/1 C5/.5 F5/.5 A5/2 G5/1 F5/.5 E5/.5 D5/1 B4/1 C5/4";
        Rodada(p, b, banda, tema);
        // In the fanfare each arpeggio step lasts a full beat, and four steps fill each bar.
        p.Linha(TTimbre::Harpa, b, Arpejos(banda.Acordes, {0, 1, 2, 1}, 1), 0.18, -0.4);
    }
    // The rounds start on beats 8 and 40 and end on beat 72, where the final chord and hit fall.
    p.Linha(TTimbre::Metal, 72, "C4+E4+G4+C5/3", 0.3, 0);
    p.Golpe(72 * p.Batida(), 1.0, 72, 65.4, 1.5);
    return p.Mixar();
}

} // namespace

std::vector<TFaixaPronta> Faixas()
{
    // Every call synthesises all three tracks again, in order, so each call pays the full
    // rendering cost.
    std::vector<TFaixaPronta> faixas;
    faixas.push_back({QStringLiteral("Marcha dos Seis Exércitos"), Marcha()});
    faixas.push_back({QStringLiteral("Noite no Acampamento"), Acampamento()});
    faixas.push_back({QStringLiteral("Fanfarra da Conquista"), Fanfarra()});
    return faixas;
}

} // namespace Musica
