#!/usr/bin/env python3
"""Differential test of the calculation: random buildings under both methods, simulated by
a deliberately plain second implementation (a full copy of every floor record per time step,
exact decimal width products through Python's Decimal), compared number for number with
`zelk-cli calc --json`.

Usage: referentie.py ZELK_CLI [aantal] [zaad]
"""
import json
import math
import os
import random
import subprocess
import sys
import tempfile
from decimal import Decimal

INT32_MAX = 2**31 - 1


# ---- capacity rules -------------------------------------------------------------------------

def breedteproduct(breedte, factor):
    """truncate(width x factor) on the width's 15-significant-digit decimal value."""
    d = Decimal(format(breedte, ".15g")) * Decimal(factor)
    return int(d)  # int() of a Decimal truncates toward zero


def deurfactor(methode, enkel, hoek):
    if methode == 0:
        return ("90", "45")
    if hoek == 1:
        return ("135", "67")
    if enkel == 0:
        return ("110", "55")
    return ("90", "45")


def dc_deur(m, v):
    f = deurfactor(m, v["enkel"], v["hoek"])
    return breedteproduct(v["deur"], f[0]), breedteproduct(v["deur"], f[1])


def dc_uitgang(m, th):
    f = deurfactor(m, th["enkelUitg"], th["hoekUitg"])
    b = th["verd"][0]["trap"]
    return breedteproduct(b, f[0]), breedteproduct(b, f[1])


def dc_trap(m, th, v):
    if m == 0:
        if th["kolom"] == 0:
            return 25, 12
        return breedteproduct(v["trap"], "45"), breedteproduct(v["trap"], "22")
    if th["hoogte"] == 0:
        return breedteproduct(v["aantrede"], "90"), breedteproduct(v["aantrede"], "45")
    return breedteproduct(v["aantrede"], "45"), breedteproduct(v["aantrede"], "22.5")


def oc_bovenbordes(m, th, v, grond):
    a = v["bovenb"] / 0.25
    if m == 0:
        s = dc_trap(m, th, v)[0] * 1.5
        if a > s and not grond:
            return math.trunc(s), True
    return math.trunc(a), False


def oc_trap(m, th, v):
    if m == 0:
        x = v["treden"] * 0.5 if th["kolom"] == 0 else 0.9 * v["trap"] * v["treden"]
    elif Decimal(format(v["trap"], ".15g")) <= Decimal("1.10"):
        x = v["treden"] * 0.5
    else:
        x = 0.9 * v["aantrede"] * v["treden"]
    return math.trunc(v["middenb"] / 0.25 + x)


# ---- simulation -------------------------------------------------------------------------------

B, T, W, DT, DD = range(5)  # pair index: each pair is [capacity, amount]


class Weigering(Exception):
    pass


def simuleer(m, th, st, n):
    recs = []
    totaal = 0
    for f in range(n):
        v = th["verd"][f]
        r = [None] * 5
        r[B] = [oc_bovenbordes(m, th, v, f == 0)[0], 0]
        r[T] = [INT32_MAX if f == 0 else oc_trap(m, th, v), 0]
        r[W] = [9999, st["pers"][f]]
        r[DT] = [dc_uitgang(m, th)[1] if f == 0 else dc_trap(m, th, v)[1], 0]
        r[DD] = [dc_deur(m, v)[1], 0]
        recs.append({"p": r, "status": st["status"][f]})
        totaal += st["pers"][f]
    fasering = st["fasering"]
    stappen = [{"nummer": 0, "fase": 1 if fasering > 0 else 0, "recs": recs}]
    pasop = [False] * n
    if totaal == 0:
        return stappen, pasop

    def kopie(stap):
        return {"nummer": stap["nummer"], "fase": stap["fase"],
                "recs": [{"p": [list(p) for p in r["p"]], "status": r["status"]} for r in stap["recs"]]}

    def volgende(stap):
        k = kopie(stap)
        k["nummer"] += 1
        for r in k["recs"]:
            r["p"][DT][1] = 0
            r["p"][DD][1] = 0
        return k

    def doorstroom(bron, door, doel, grens=None):
        kand = [min(bron[0], bron[1]), door[0] - door[1], doel[0] - doel[1]]
        if grens is not None:
            kand.append(grens)
        x = max(0, min(kand))
        door[1] += x
        doel[1] += x
        bron[1] -= x
        return x

    def afdalen(trap, bordes):
        x = max(0, min(trap[1], bordes[0] - bordes[1]))
        bordes[1] += x
        trap[1] -= x
        return x

    def verwerk_verdieping(t, f, st8):
        R = t["recs"][f]["p"]
        A = t["recs"][f + 1]["p"] if f + 1 < n else None
        doorstroom(R[B], R[DT], R[T])
        w = R[W][1]
        c = A[T][1] if A else 0
        vr = R[B][0] - R[B][1]
        geblokkeerd = t["fase"] == 1 and t["recs"][f]["status"] != 1
        if w + c <= vr:
            din = 0 if geblokkeerd else doorstroom(R[W], R[DD], R[B])
            ein = afdalen(A[T], R[B]) if c > 0 else 0
        else:
            voor = st8["afw"] and st8["boven"] > st8["verd"]
            if w >= c:
                h = vr // 2 if voor else (vr + 1) // 2
                lim = vr - min(c, h)
            else:
                h = (vr + 1) // 2 if voor else vr // 2
                lim = min(w, h)
            din = 0 if geblokkeerd else doorstroom(R[W], R[DD], R[B], lim)
            ein = afdalen(A[T], R[B]) if A else 0
            if abs(din - ein) <= 1:
                st8["afw"] = True
            st8["verd"] += din
            st8["boven"] += ein
        extra = 0
        if f == 1:
            G = t["recs"][0]["p"]
            while True:
                e1 = afdalen(R[T], G[B])
                e2 = doorstroom(G[B], G[DT], G[T])
                extra += e1 + e2
                if e1 + e2 == 0:
                    break
        return din + ein + extra

    t = volgende(stappen[0])
    while True:
        if t["fase"] == 1 and fasering < t["nummer"]:
            t["fase"] = 2
        for f in range(n):
            st8 = {"afw": False, "verd": 0, "boven": 0}
            while verwerk_verdieping(t, f, st8) != 0:
                pass
        stappen.append(t)
        if t["recs"][0]["p"][T][1] == totaal:
            break
        if len(stappen) > 100000:
            raise Weigering("geen einde")
        t = volgende(t)
        for f in range(n):
            if th["verd"][f]["bijeenk"] == 1 and t["nummer"] > 8 and st["pers"][f] > 200 and m == 1:
                pasop[f] = True
    return stappen, pasop


def beoordeel(m, gebouw, scen, resultaten):
    dreiging = any(s in (1, 2) for st in scen["th"] for s in st["status"])
    uit = []
    for i, (stappen, pasop) in enumerate(resultaten):
        th = gebouw["th"][i]
        st = scen["th"][i]
        n = gebouw["lagen"]
        ontr = len(stappen) - 1
        wacht = [0] * n
        for a in range(1, ontr + 1):
            for k in range(n):
                if stappen[a]["recs"][k]["p"][W][1] == 0 and stappen[a - 1]["recs"][k]["p"][W][1] != 0:
                    wacht[k] = a
        vfloors = [0] * n
        if not dreiging:
            vth = 2 if [30, 40, 60][th["toets"]] >= ontr else 1
        else:
            vth = 0
            for k in range(n):
                s = st["status"][k]
                if s == 1:
                    lim = 3 if m == 0 else 2
                elif s == 2:
                    lim = {1: 7, 2: 12}.get(th["verd"][k]["scheiding"], 0)
                else:
                    continue
                vfloors[k] = 2 if lim >= wacht[k] else 1
        uit.append({"ontr": ontr, "vth": vth, "wacht": wacht, "vfloors": vfloors, "pasop": pasop})
    return uit


# ---- random buildings and the project file ------------------------------------------------------

def willekeurig_gebouw(rnd):
    lagen = rnd.randint(2, 9)
    ntrap = rnd.randint(1, 3)
    methode = rnd.randint(0, 1)
    ths = []
    for _ in range(ntrap):
        verd = []
        for f in range(lagen):
            verd.append({
                "deur": round(rnd.uniform(0.5, 2.5), 2),
                "trap": round(rnd.uniform(0.6, 2.8), 2),
                "aantrede": round(rnd.uniform(0.6, 2.8), 2),
                "bovenb": round(rnd.uniform(1.0, 25.0), 2),
                "middenb": round(rnd.uniform(0.5, 12.0), 2),
                "treden": rnd.randint(2, 24),
                "scheiding": rnd.randint(0, 2),
                "enkel": rnd.randint(0, 1),
                "hoek": rnd.randint(0, 1),
                "bijeenk": rnd.randint(0, 1) if f > 0 else 0,
            })
        ths.append({"naam": "Trappenhuis %d" % (len(ths) + 1), "verd": verd,
                    "toets": rnd.randint(0, 2), "kolom": rnd.randint(0, 1), "hoogte": rnd.randint(0, 1),
                    "enkelUitg": 0, "hoekUitg": 0})
    scenarios = []
    for s in range(rnd.randint(1, 3)):
        sth = []
        for _ in range(ntrap):
            pers = [rnd.choice([0, rnd.randint(1, 60), rnd.randint(50, 400)]) for _ in range(lagen)]
            status = [rnd.choice([0, 0, 0, 1, 2]) if s > 0 else 0 for _ in range(lagen)]
            sth.append({"pers": pers, "status": status, "fasering": rnd.choice([0, 0, rnd.randint(1, 7)])})
        scenarios.append({"naam": "Scenario %d" % (s + 1), "th": sth})
    return {"lagen": lagen, "methode": methode, "th": ths, "scenarios": scenarios}


class Schrijver:
    def __init__(self):
        self.regels = []
        self.diepte = 0
        self.open = []

    def item(self, k, v):
        self.regels.append("  " * self.diepte + "%s=%s" % (k, v))

    def start(self, naam):
        self.item("StartSection", naam)
        self.diepte += 1
        self.item("SectionId", "")
        self.open.append(len(self.regels))
        self.item("EndSectionLine", "00000000")

    def eind(self):
        idx = self.open.pop()
        self.diepte -= 1
        nummer = len(self.regels) + 1
        self.regels[idx] = "  " * (self.diepte + 1) + "EndSectionLine=%08d" % nummer
        self.item("EndSection", nummer)

    def lijst(self, k, items):
        self.item(k + "_Count", len(items))
        for i, x in enumerate(items):
            self.item("%s_%d" % (k, i), x)


def fl(x):
    return format(x, ".15g")


def schrijf_zlk(g, pad):
    w = Schrijver()
    w.item("FileId", "Zelk")
    w.item("Versie", "1.00")
    w.item("Bevestigd", "TRUE")
    w.start("Projectgegevens")
    for k in ["Omschrijving", "ProjNummer", "OmschrBouwwerk", "StraatHuisnr", "Postcode", "Plaats",
              "GecreeerdDoor", "GecreeerdOp", "LaatstGewijzigdDoor", "LaatstGewijzigdOp", "RedenWijziging"]:
        w.item(k, "")
    w.item("RekenMethode", ["NEN 6089 + C1:2012", "Besluit bouwwerken leefomgeving, art. 4.81"][g["methode"]])
    w.lijst("OverigeInfo", [])
    w.eind()
    w.start("Gebouwgegevens")
    w.item("AantalVerdiepingen", g["lagen"])
    w.item("AantalTrappenhuizen", len(g["th"]))
    for th in g["th"]:
        w.start("TrappenhuisDefinitie")
        w.item("Naam", th["naam"])
        w.item("AantTrapVerd", g["lagen"])
        for v in th["verd"]:
            w.start("TrapVerdiepingDefinitie")
            w.item("Deurbreedte", fl(v["deur"]))
            w.item("Trapbreedte", fl(v["trap"]))
            w.item("OppBovenBordes", fl(v["bovenb"]))
            w.item("OppMiddenBordes", fl(v["middenb"]))
            w.item("AantalTreden", v["treden"])
            w.item("ScheidingsType", v["scheiding"])
            w.item("BijeenkomstFunctie", "TRUE" if v["bijeenk"] else "FALSE")
            w.item("EnkeleDeur", v["enkel"])
            w.item("Openingshoek", v["hoek"])
            w.item("Aantrede", fl(v["aantrede"]))
            w.eind()
        w.item("DeurbrUitg", "0")
        w.item("OppVloerTrappenh", "0")
        w.item("ToetsMaxOntrTijd", th["toets"])
        w.item("BBKolomAB", th["kolom"])
        w.item("HoogteVerschilTrap", th["hoogte"])
        w.eind()
    w.item("AantalScenarios", len(g["scenarios"]))
    for s in g["scenarios"]:
        w.start("Scenarios")
        w.item("Naam", s["naam"])
        w.item("Brandlocatie", "")
        w.item("AantTrappenh", len(s["th"]))
        for st in s["th"]:
            w.start("Trappenhuis")
            w.item("AantTrapVerd", g["lagen"])
            for f in range(g["lagen"]):
                w.start("TrappenhuisVerdieping")
                w.item("AantPers", st["pers"][f])
                w.item("ResWachttijd", 0)
                w.item("Status", st["status"][f])
                w.item("VoldoetAanNorm", 0)
                w.eind()
            w.item("Faseringstijd", st["fasering"])
            w.item("VoldoetAanNorm", 0)
            w.eind()
        w.lijst("BeschrScenario", [])
        w.eind()
    w.lijst("Verdiepingsnamen", ["Begane grond"] + ["Verdieping %d" % f for f in range(1, g["lagen"])])
    w.eind()
    with open(pad, "wb") as uit:
        uit.write("".join(r + "\r\n" for r in w.regels).encode("cp1252"))


# ---- comparison -------------------------------------------------------------------------------

def vergelijk(g, json_uit):
    fouten = []
    m = g["methode"]
    if json_uit["rekenMethode"] != m:
        fouten.append("rekenMethode")
    for si, scen in enumerate(g["scenarios"]):
        n = g["lagen"]
        res = [simuleer(m, g["th"][i], scen["th"][i], n) for i in range(len(g["th"]))]
        oordeel = beoordeel(m, g, scen, res)
        js = json_uit["scenarios"][si]
        for i, th in enumerate(g["th"]):
            jt = js["trappenhuizen"][i]
            o = oordeel[i]
            verwacht = {"ontruimingstijd": o["ontr"], "voldoetAanNorm": o["vth"],
                        "dcUitgangPerMinuut": dc_uitgang(m, th)[0], "dcUitgangPerTijdstap": dc_uitgang(m, th)[1]}
            for k, v in verwacht.items():
                if jt[k] != v:
                    fouten.append("scenario %d trappenhuis %d %s: %r != %r" % (si, i, k, jt[k], v))
            for f in range(n):
                jv = jt["verdiepingen"][f]
                v = th["verd"][f]
                oc, beperkt = oc_bovenbordes(m, th, v, f == 0)
                verwacht = {"resWachttijd": o["wacht"][f], "voldoetAanNorm": o["vfloors"][f],
                            "pasOp": o["pasop"][f], "dcDeurPerMinuut": dc_deur(m, v)[0],
                            "dcDeurPerTijdstap": dc_deur(m, v)[1], "ocBovenbordes": oc,
                            "bovenbordesBeperkt": beperkt}
                if f > 0:
                    verwacht.update({"dcTrapPerMinuut": dc_trap(m, th, v)[0],
                                     "dcTrapPerTijdstap": dc_trap(m, th, v)[1],
                                     "ocTrapMiddenbordes": oc_trap(m, th, v)})
                for k, x in verwacht.items():
                    if jv[k] != x:
                        fouten.append("scenario %d trappenhuis %d verdieping %d %s: %r != %r"
                                      % (si, i, f, k, jv[k], x))
    return fouten


FASERING = ["Nee", "0:30 [min.]", "1:00 [min.]", "1:30 [min.]", "2:00 [min.]", "2:30 [min.]",
            "3:00 [min.]", "3:30 [min.]"]


def tijdtekst(s):
    m, r = divmod(max(s, 0), 2)
    return "%d:%s" % (m, "00" if r == 0 else "30")


def csv_scenario(g, scen, sep):
    """The expected export file of one scenario, as text with CR LF line ends."""
    m = g["methode"]
    n = g["lagen"]
    namen = ["Begane grond"] + ["Verdieping %d" % f for f in range(1, n)]
    regels = []
    for i, th in enumerate(g["th"]):
        st = scen["th"][i]
        stappen, _ = simuleer(m, th, st, n)
        kop = ["Scenario naam: " + scen["naam"], "Trappenhuis: " + th["naam"], "Gefaseerd: " + FASERING[st["fasering"]]]
        regels += kop + ["Gegevens: aantallen personen"]
        p = kop + ["Gegevens: personen gepasseerd"]
        kopregel = sep.join(["Verdiepingsnaam", " ", "OC", "DC"] + [tijdtekst(k) for k in range(len(stappen))])
        regels.append(kopregel)
        p.append(kopregel)
        for f in range(n - 1, -1, -1):
            v = th["verd"][f]
            dcdeur = str(dc_deur(m, v)[0])
            dctrap = str(dc_uitgang(m, th)[0] if f == 0 else dc_trap(m, th, v)[0])
            reeks = lambda idx: [str(s["recs"][f]["p"][idx][1]) for s in stappen]
            cap = lambda idx: stappen[0]["recs"][f]["p"][idx][0]
            grond = f == 0
            regels.append(sep.join([namen[f], "Personen voor trappenhuis", "", dcdeur] + reeks(W)))
            regels.append(sep.join([" ", "Personen op onderste vloer trappenhuis" if grond else "Personen op bovenbordes",
                                    str(cap(B)), ""] + reeks(B)))
            regels.append(sep.join([" ", "Personen buiten" if grond else "Personen op trap en middenbordes",
                                    "oneindig" if grond else str(cap(T)), dctrap] + reeks(T)))
            p.append(sep.join([namen[f], "Deur trappenhuis gepasseerd", "", dcdeur] + reeks(DD)))
            p.append(sep.join([" ", "Deur uitgang gepasseerd" if grond else "Eerste traptrede gepasseerd ", "", dctrap]
                              + reeks(DT)))
        regels += [""] + p + [""]
    return "".join(r + "\r\n" for r in regels)


def controleer_export(cli, g, pad, map_):
    p = subprocess.run([cli, "export", pad, "--sep", ";", "--out-dir", map_], capture_output=True, text=True)
    if p.returncode != 0:
        return ["export faalde (%d): %s" % (p.returncode, p.stderr.strip())]
    fouten = []
    stam = os.path.splitext(os.path.basename(pad))[0]
    for scen in g["scenarios"]:
        naam = os.path.join(map_, "%s %s.csv" % (stam, scen["naam"]))
        with open(naam, "rb") as f:
            gelezen = f.read()
        verwacht = csv_scenario(g, scen, ";").encode("cp1252")
        if gelezen != verwacht:
            a, b = gelezen.split(b"\r\n"), verwacht.split(b"\r\n")
            eerste = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b)))
            fouten.append("%s regel %d: %r != %r" % (naam, eerste + 1, a[eerste:eerste + 1], b[eerste:eerste + 1]))
    return fouten


def main():
    cli = sys.argv[1]
    aantal = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    zaad = int(sys.argv[3]) if len(sys.argv) > 3 else 20261215
    rnd = random.Random(zaad)
    mislukt = 0
    with tempfile.TemporaryDirectory() as map_:
        for nr in range(aantal):
            g = willekeurig_gebouw(rnd)
            pad = os.path.join(map_, "gebouw%d.zlk" % nr)
            schrijf_zlk(g, pad)
            p = subprocess.run([cli, "calc", pad, "--json"], capture_output=True, text=True)
            if p.returncode != 0:
                print("gebouw %d: zelk-cli faalde (%d): %s" % (nr, p.returncode, p.stderr.strip()))
                mislukt += 1
                continue
            fouten = vergelijk(g, json.loads(p.stdout))
            if nr % 4 == 0:
                fouten += controleer_export(cli, g, pad, map_)
            if fouten:
                mislukt += 1
                print("gebouw %d (methode %d): %d verschillen, eerste: %s" % (nr, g["methode"], len(fouten), fouten[:5]))
    print("%d passed, %d failed" % (aantal - mislukt, mislukt))
    return 1 if mislukt else 0


if __name__ == "__main__":
    sys.exit(main())
