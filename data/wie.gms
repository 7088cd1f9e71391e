  [T1] 440602
1 DSC-Notalarm ohne genaue Angaben (schnell)
2 DISTRESS  drücken
3   distress alert
3   details: ENT (2 sec)
1 2 Sekunden warten, dabei nichts drücken:
3   undesignated distress
3   press DISTRESS to send
2 DISTRESS  erneut drücken
3   manual tune then: ENT
3   channel#: 70
2 Kanal 70 einstellen (Funkgerät anklicken)
2 ENT  der Notalarm wird gesendet
1 3 Sekunden warten:
3   distress sent
3   waiting for ackn
1 Sofort danach Sprechfunk auf Kanal 16:
2 Kanal 16 einstellen
1   MAYDAY MAYDAY MAYDAY THIS IS
1   <Name> (3x) <Rufzeichen> <MMSI>
1   MAYDAY <Name> <Rufzeichen> <MMSI>
1   POSITION ... <Art der Notlage> I REQUIRE
1   IMMEDIATE ASSISTANCE <Personen> OVER
1 Die Küstenfunkstelle bestätigt:
2 Empfänger: CLR  anklicken
3   D00:211271430;CH 16; S
3   distress ackn 002114211
2 RST  Controller zurücksetzen
  INDEX
  [T2] 490602
1 DSC-Notalarm mit genauen Angaben, z. B.
1 Feuer, 54°10'N 007°52'E um 10:45 UTC
2 DISTRESS  drücken
2 ENT  innerhalb von 2 Sekunden
2 NEXT  bis zur Art der Notlage:
3   nature of distress
3   fire, explosion
2 ENT  übernehmen, die Position erscheint
2 CLR  Position eingeben (N=2 S=8 W=4 E=6):
2 5410 2 00752 6 ENT  54°10'N 007°52'E
2 CLR  Uhrzeit (UTC) der Position:
2 1045 ENT  10:45 UTC übernehmen
3   54:10N 007:52E 10:45
3   edit: CLR  accept: ENT
2 ENT  Angaben bestätigen
3   distress alert ready
3   press DISTRESS to send
2 DISTRESS  drücken, Kanal 70 einstellen
2 ENT  der Notalarm wird gesendet
1 3 Sekunden warten, dann:
2 Kanal 16 einstellen und sprechen:
1   MAYDAY (3x) THIS IS <Name> (3x) <Rufz.>
1   <MMSI> MAYDAY <Name> <Rufz.> <MMSI>
1   MY POSITION 54 DEGREES 10 MINUTES NORTH
1   007 DEGREES 52 MINUTES EAST I AM ON FIRE
1   I REQUIRE IMMEDIATE ASSISTANCE <...> OVER
2 Empfänger: CLR  Bestätigung, dann RST
  INDEX
  [T3] 450624
1 Dringlichkeitsanruf an alle Schiffe
1 (DSC-Ankündigung, dann PAN PAN auf Kanal 16)
2 CALL ENT  Rufmenü, neuer Ruf
2 NEXT NEXT  bis all ships call
2 ENT  Arbeitskanal eingeben:
2 16  Sprechfunk auf Kanal 16
2 ENT  Kanal übernehmen
3   ready to transmit
3   CALL: send NEXT: review
2 NEXT NEXT  zur Priorität
2 CLR  Priorität ändern
2 NEXT NEXT  bis urgency
3   priority
3   urgency
2 ENT  Priorität übernehmen
2 ENT  zurück zu ready to transmit
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Anruf wird gesendet
3   transmitting
3   all ships urgency
1 1 Sekunde warten (channel#: 16), dann
2 Kanal 16 einstellen
2 ENT  und auf Kanal 16 sprechen:
1   PAN PAN (3x) ALL STATIONS (3x)
1   THIS IS <Name> (3x) <Rufzeichen> <MMSI>
1   POSITION ... <Dringlichkeitsmeldung,
1   benötigte Hilfe> OVER
2 RST  Controller zurücksetzen
  INDEX
  [T4] 460602
1 Sicherheitsanruf an alle Schiffe (DSC,
1 SECURITE auf 16, Meldung auf Arbeitskanal)
2 CALL ENT  Rufmenü, neuer Ruf
2 NEXT NEXT  bis all ships call
2 ENT  Kanal des Sprechfunkanrufs eingeben:
2 16  der SECURITE-Anruf folgt auf Kanal 16
2 ENT  Kanal übernehmen
3   ready to transmit
3   CALL: send NEXT: review
2 NEXT NEXT  Priorität prüfen:
3   priority
3   safety
1 (sonst CLR, NEXT bis safety, ENT, ENT)
2 ENT  zurück zu ready to transmit
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Anruf wird gesendet
3   transmitting
3   all ships safety
1 1 Sekunde warten (channel#: 16), dann
2 Kanal 16 einstellen
2 ENT  und auf Kanal 16 sprechen:
1   SECURITE (3x) ALL STATIONS (3x) THIS IS
1   <Name> (3x) <Rufzeichen> <Arbeitskanal> OUT
1 Auf dem Arbeitskanal: SECURITE (3x) ALL
1   STATIONS (3x) THIS IS <Name> (3x) <Meldung,
1   z. B. treibender Container in Position> OUT
2 RST  Controller zurücksetzen
  INDEX
  [T5] 440624
1 Selektivruf an ein Schiff (Routine) mit
1 Arbeitskanal, z. B. MMSI 211230123, Kanal 72
2 CALL ENT  Rufmenü, neuer Ruf
2 NEXT  bis selective call
2 ENT  MMSI der gerufenen Station eingeben:
2 211230123
3   radio station MMSI #
3   2 1 1 2 3 0 1 2 3
2 ENT  übernehmen
2 NEXT NEXT NEXT  type, MMSI, priority routine
2 NEXT NEXT NEXT  bis zum Arbeitskanal:
3   working channel
3   no information
2 CLR  Kanal eingeben
2 72  Schiff-Schiff-Kanal 72
2 ENT  übernehmen (channel accepted)
2 ENT  zurück zu ready to transmit
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
3   transmitting
3   selcall  routine
1 1 Sekunde warten; die Station bestätigt:
2 Empfänger: CLR  anklicken
3   R00:211230123;CH 72; S
3   selcall   able
1 Funkgerät auf Kanal 72 stellen und rufen:
1   <Name der Station> THIS IS <Name> OVER
2 RST  Controller zurücksetzen
  INDEX
  [T6] 420624
1 Empfang eines DSC-Notalarms (Alarmton):
3   D00: 211234560; CH16; S
3   distress undesignate
2 CLR  Alarmton abschalten
2 ENT  Einzelheiten ansehen
2 NEXT  Seite für Seite (Zeit, Schiff,
2 NEXT NEXT NEXT  Notlage, Position):
3   distress position
3   57:35N 007:50E  hh:mm
1 Position notieren, etwa 5 Minuten
2 Kanal 16 einstellen  und mithören.
1 Bestätigt keine Küstenfunkstelle und
1 können Sie helfen, per Sprechfunk:
1   MAYDAY 211234560 <Name> (3x)
1   THIS IS <Name> (3x) RECEIVED MAYDAY
1 MRCC/Küstenfunkst. auf jedem Weg informieren.
1 Per DSC bestätigen oder weiterleiten nur auf
1 deren Anweisung. DSC-Bestätigung so:
2 ENT CALL CALL  Antwortmenü
3   select reply type
3   3:relay  4:acknowledge
2 4  acknowledge
2 CALL CALL  senden, Kanal 70 einstellen
2 ENT
3   transmitting
3   distr. ackn. 211234560
1 1 Sekunde warten, Kanal 16 einstellen,
2 ENT  zurück zur Wache
  INDEX
  [T7] 490624
1 Notalarm selektiv an die Küstenfunkstelle
1 002114200 weiterleiten: nur auf Anweisung
1 des MRCC oder der Küstenfunkstelle
3   D00: 211222330; CH16; S
3   show: ENT  ackn: CALL
2 CALL CALL  Antwortmenü
3   select reply type
3   3:relay  4:acknowledge
2 3  relay
2 CALL
3   select: NEXT  ok: ENT
3   distress relay sel
2 ENT  MMSI der Küstenfunkstelle eingeben:
2 002114200 ENT  übernehmen
3   distress relay ready
3   send: CALL  view: NEXT
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
3   transmitting
3   relay sel 002114200
1 1 Sekunde warten; Bestätigung:
2 Empfänger: CLR  anklicken
3   D00:002114200; CH16; S
3   relay ackn 211234560
2 Kanal 16 einstellen und sprechen:
1   MAYDAY RELAY (3x) <Küstenfunkst.> (3x)
1   THIS IS <Name> (3x) <Rufzeichen> <MMSI>
1   MAYDAY 211222330 <Angaben zur Notlage> OVER
  INDEX
  [T8] 490624
1 Notalarm aus der Liste an alle Schiffe
1 weiterleiten (distress relay all): nur auf
1 Anweisung des MRCC/der Küstenfunkstelle
2 NEXT  ersten empfangenen Notalarm zeigen
3   D01: 211234560; CH16; S
3   distress undesignated
2 ENT  Notalarm öffnen
2 CALL CALL  Antwortmenü
3   select reply type
3   3:relay  4:acknowledge
2 3  relay
2 CALL
2 NEXT  bis distress relay all
3   select: NEXT  ok: ENT
3   distress relay all
2 ENT  übernehmen
3   distress relay ready
3   send: CALL  view: NEXT
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
1 3 Sekunden warten:
3   manual tune then: ENT
3   channel#: 16
2 Kanal 16 einstellen
2 ENT  und sprechen:
1   MAYDAY RELAY (3x) ALL STATIONS (3x)
1   THIS IS <Name> (3x) <Rufzeichen> <MMSI>
1   MAYDAY 211234560 <Angaben zur Notlage> OVER
  INDEX
  [T9] 450624
1 Beobachtete Notlage an alle weiterleiten,
1 z. B. 211234560, Feuer, 54°10'N 007°52'E
2 CALL ENT  Rufmenü, neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT NEXT NEXT NEXT NEXT NEXT  bis
3   type of call
3   distress relay all
2 ENT  MMSI des Schiffes in Not eingeben:
2 211234560
2 ENT  übernehmen, Art der Notlage wählen:
2 NEXT  bis fire, explosion, dann
2 ENT  übernehmen
2 CLR  Position eingeben:
2 5410 2 00752 6  Breite N, Länge E
2 ENT CLR  Position übernehmen, Uhrzeit:
2 1045  für 10:45 UTC
2 ENT ENT  Uhrzeit übernehmen, bestätigen
3   distress relay ready
3   send: CALL  view: NEXT
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
1 1 Sekunde warten, Kanal 16 einstellen,
2 ENT  und sprechen:
1   MAYDAY RELAY (3x) ALL STATIONS (3x)
1   THIS IS <Name> (3x) <Rufzeichen> <MMSI>
1   MAYDAY 211234560 POSITION 54 10 NORTH
1   007 52 EAST FIRE <weitere Angaben> OVER
  INDEX
  [T10]400580
1 Gesprächswunsch ablehnen (Beispiel: busy)
0
3   R00: 211222440; CH72; S
3   selcall      routine
2 CALL  Antwortmenü
3   0: able to comply
3   1: unable to comply
2 1  ablehnen
3   ready to transmit
3   CALL: send NEXT: review
2 NEXT NEXT NEXT NEXT  zur Begründung
3   additional info
3   no reason given
2 CLR  Begründung wählen
2 NEXT  bis busy
3   unable to comply
3   busy
2 ENT  übernehmen
3   working channel
3   CH 72
2 ENT  zurück zu ready to transmit
2 CALL  senden, Kanal 70 einstellen
2 ENT  die Antwort wird gesendet
3   transmitting
3   unable: busy
1 Danach kehrt das Gerät zur Wache zurück.
  INDEX
  [T11]440558
1 DSC-Notalarm ohne genaue Angaben
1 (Gerät mit alter Menüführung)
2 DISTRESS  drücken
3   send distress: CALL
3   details: ENT
2 CALL  Notalarm auslösen
3   manual tune then: ENT
3   channel#: 70
2 Kanal 70 einstellen (Funkgerät anklicken)
2 ENT  der Notalarm wird gesendet
1 3 Sekunden warten:
3   distress sent
3   waiting for ackn
1 Sofort danach Sprechfunk auf Kanal 16:
2 Kanal 16 einstellen
1   MAYDAY MAYDAY MAYDAY THIS IS
1   <Name> (3x) <Rufzeichen> <MMSI>
1   MAYDAY <Name> <Rufzeichen> <MMSI>
1   POSITION ... <Art der Notlage> I REQUIRE
1   IMMEDIATE ASSISTANCE <Personen> OVER
1 Die Küstenfunkstelle bestätigt:
2 Empfänger: CLR  anklicken
3   D00:211271430;CH 16; S
3   distress ackn 002114211
2 RST  Controller zurücksetzen
  INDEX
  [T12]386514
1 Gesprächswunsch annehmen
1 (Arbeitskanal 72 vom Rufer vorgegeben)
0
3   R00: 211222330; CH72; S
3   selcall      routine
2 CALL  Antwortmenü
3   0: able to comply
3   1: unable to comply
2 0  annehmen
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  senden, Kanal 70 einstellen
2 ENT  die Antwort wird gesendet
3   transmitting
3   able to comply
1 1 Sekunde warten:
3   manual tune then: ENT
3   channel#: 72
1 Funkgerät auf Kanal 72 stellen, dann
2 ENT  zurück zur Wache
1 Auf Kanal 72 meldet sich der Rufer mit
1 Namen und Rufzeichen (nicht mit der MMSI):
1   <Ihr Name> THIS IS <Name> <Rufzeichen> OVER
  INDEX
  [T13]390536
1 Telefongespräch über eine Küstenfunkstelle
1 (Küstenfunkstelle MMSI 002114200)
2 CALL ENT  Rufmenü, neuer Ruf
3   type of call
3   dialphone call
2 ENT  MMSI der Küstenfunkstelle eingeben:
2 002114200
3   radio station MMSI #
3   0 0 2 1 1 4 2 0 0
2 ENT  übernehmen, Rufnummer eingeben:
2 0049421123456
3   telephone number
3   TN#: 0049421123456___
2 ENT  übernehmen
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
1 6 Sekunden warten:
3   call connected
3   lift handset, talk
1 Hörer abnehmen und sprechen. Ist die
1 Küstenfunkstelle besetzt (busy, try again
1 later), den Ruf später wiederholen.
  INDEX
  [T22]490602
1 Notalarm mit Angaben (alte Menüführung)
1 z. B. Feuer, 54°10'N 007°52'E, 10:45 UTC
2 DISTRESS  drücken
2 ENT  Art der Notlage wählen
2 NEXT  bis zur Art der Notlage:
3   nature of distress
3   fire, explosion
2 ENT  übernehmen, die Position erscheint
2 CLR  Position eingeben (N=2 S=8 W=4 E=6):
2 5410 2 00752 6 ENT  54°10'N 007°52'E
2 CLR  Uhrzeit (UTC) der Position:
2 1045 ENT  10:45 UTC übernehmen
3   54:10N 007:52E 10:45
3   edit: CLR  accept: ENT
2 ENT  Angaben bestätigen
3   distress alert ready
3   send with CALL
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Notalarm wird gesendet
1 3 Sekunden warten, dann:
2 Kanal 16 einstellen und sprechen:
1   MAYDAY (3x) THIS IS <Name> (3x) <Rufz.>
1   <MMSI> MAYDAY <Name> <Rufz.> <MMSI>
1   MY POSITION 54 DEGREES 10 MINUTES NORTH
1   007 DEGREES 52 MINUTES EAST I AM ON FIRE
1   I REQUIRE IMMEDIATE ASSISTANCE <...> OVER
2 Empfänger: CLR  Bestätigung, dann RST
  INDEX
  [T30]380536
1 Datum und Uhrzeit einstellen
1 Beispiel: 15.06.2026, 09:30 Uhr
0
2 2  Einstellungen öffnen
3   selftest configuration
3   selftest
2 NEXT  bis date and time
2 ENT  öffnen
3   dd mmm yyyy  hh:mm:ss
3   edit: CLR  accept: ENT
2 CLR  neu eingeben
3   dd mmm yyyy  hh:mm:ss
3   __ __  ____  __:__:__
2 15 06 2026  Tag, Monat, Jahr
2 09 30 00  Stunde, Minute, Sekunde
3   dd mmm yyyy  hh:mm:ss
3   15 06  2026  09:30:00
2 ENT  prüfen
3   15 jun 2026  09:30:00
3   edit: CLR  accept: ENT
2 ENT  übernehmen
3   selftest configuration
3   date and time
2 RST  zurück zur Wache (Uhr läuft weiter)
  INDEX
  [T31]380316
1 Modem testen
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
3   selftest menu
3   modem test
2 ENT  Test starten
1 3 Sekunden warten:
3   modem test
3   modem ok
2 ENT  zurück zum Selbsttest
3   selftest menu
3   modem test
2 RST  zurück zur Wache
  INDEX
  [T32]380360
1 Drucker testen
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
2 NEXT NEXT NEXT  bis printer test
3   selftest menu
3   printer test
2 ENT  Test starten
3   printer test running
3   confirm: ENT
2 ENT  bestätigen
3   printer test: OK
3   printer test
2 RST  zurück zur Wache
1 (Ob eine Testseite gedruckt wird, legt die
1 Konfiguration fest.)
  INDEX
  [T33]380404
1 Anzeige testen
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
2 NEXT  bis display test
3   selftest menu
3   display test
2 ENT  Test starten
3   ########################
3   ########################
1 Vier Testbilder, je 5 Sekunden.
1 20 Sekunden warten:
3   display test finished
3   confirm: ENT
2 ENT  bestätigen
3   display test: OK
3   display test
2 RST  zurück zur Wache
  INDEX
  [T34]380426
1 Tastatur testen
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
2 NEXT NEXT  bis keyboard test
3   selftest menu
3   keyboard test
2 ENT  Test starten
3   key test:  0123456789
3   CLR  CALL  NEXT
1 Jede Taste genau einmal drücken:
2 1234567890  Ziffern
2 CLR CALL NEXT
3   key test:  __________
3   ___  ____  ____
2 ENT  Test beenden
3   keyboard test: OK
3   keyboard test
2 RST  zurück zur Wache
  INDEX
  [T35]450448
1 Externen Alarm testen
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
2 NEXT NEXT NEXT NEXT  bis external alarm test
3   selftest menu
3   external alarm test
2 ENT  Test starten
3   ext. alarm test  1/3
3   alarm relay: closed
2 NEXT  nächste Seite
3   ext. alarm test  2/3
3   ext. buzzer: on
2 NEXT  nächste Seite
3   ext. alarm test  3/3
3   all outputs: off
2 ENT  Test beenden
3   ext. alarm test: OK
3   external alarm test
2 RST  zurück zur Wache
  INDEX
  [T36]380426
1 Funkgerätesteuerung testen (radio control)
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
2 NEXT NEXT NEXT NEXT NEXT  bis
3   selftest menu
3   radio control test
2 ENT  Test starten
3   radio control test
3   CH  70
2 CLR  anderen Kanal wählen
3   enter channel, ENT
3   CH  __
2 16  z. B. Kanal 16
2 ENT  Kanal schalten
3   radio control test: OK
3   radio control test
1 Das Funkgerät steht jetzt auf Kanal 16.
2 RST  zurück zur Wache
  INDEX
  [T37]410316
1 Funkgeräteeingang testen (radio input)
0
2 2  Einstellungen öffnen
2 ENT  Selbsttest öffnen
2 NEXT NEXT NEXT NEXT NEXT NEXT  bis
3   selftest menu
3   radio input test
2 ENT  Test starten
3   radio input test
3   testing ...  end: ENT
2 ENT  Test beenden
3   radio input test: OK
3   radio input test
2 RST  zurück zur Wache
  INDEX
  [T50]380272
1 Anzeigekontrast und Beleuchtung
0
2 5  Kontrast anzeigen
3   LCD contrast
3   level 3    exit: ENT
2 ENT  zurück zur Wache
2 3  Beleuchtung (Dimmer) anzeigen
3   display dimmer
3   level 4    exit: ENT
2 ENT  zurück zur Wache
1 (In der Simulation wird die Stufe nur
1 angezeigt.)
  INDEX
  [T51]380184
1 Lautstärke des Alarmsummers
0
2 6  Lautstärke anzeigen
3   buzzer volume
3   level 2    exit: ENT
2 ENT  zurück zur Wache
1 (In der Simulation wird die Stufe nur
1 angezeigt.)
  INDEX
  [T52]380228
1 Alarmsummer wählen (intern/extern)
0
2 1  Alarmsummer-Menü öffnen
3   alarm buzzer mode
3   (zuletzt gewählte Einstellung)
2 NEXT  nächste Einstellung:
1   internal, external, internal + external,
1   off, dann wieder internal
2 ENT  gezeigte Einstellung speichern
1 Das Gerät kehrt zur Wache zurück.
  INDEX
  [T53]380206
1 Eigene MMSI anzeigen
0
2 8  eigene Kennung zeigen
3   own identification
3   MMSI: 211271430
1 Die eigene MMSI wird bei der Einrichtung
1 des Geräts programmiert und kann hier nur
1 angesehen werden.
2 RST  zurück zur Wache
  INDEX
  [T54]410580
1 MMSI-Speicher (Einzel-MMSI mit Namen)
1 Beispiel: Platz 05, 211987650, Name SEA
2 9  Speichermenü öffnen
3   individual MMSI
3   open: ENT  next: NEXT
2 ENT  Liste öffnen (erster Eintrag)
2 NEXT  nächster Eintrag
2 05 ENT  Platz 05 direkt wählen
2 CLR  Nummer eingeben
3   edit MMSI       mem M05
3   _________
2 211987650
2 ENT  übernehmen, Namen eingeben:
3   enter name    mem M05
3   name: _________
1 Ziffertaste: erster Buchstabe, NEXT der nächste:
1 1: 1 A B C  2: D E F 2  3: GHI  4: JKL  5: MNO
1 6: PQR  7: STU  8: VWX  9: Y Z Leerzeichen
2 7  S
2 2 NEXT  E
2 1 NEXT  A
2 ENT  Namen speichern
3   MMSI memory    mem M05
3   211987650    SEA
2 ENT  zurück zum Speichermenü
2 RST  zurück zur Wache
  INDEX
  [T55]380404
1 Gruppen-MMSI-Speicher
1 Beispiel: Platz G3, Gruppe 021100030
0
2 9  Speichermenü öffnen
2 NEXT NEXT  bis group MMSI
3   group MMSI
3   open: ENT  next: NEXT
2 ENT  Liste öffnen (erster Eintrag)
2 3 ENT  Platz G3 direkt wählen
2 CLR  Nummer eingeben
3   edit group MMSI  G3
3   _________
2 021100030  Gruppen-MMSI beginnt mit 0
2 ENT  speichern
3   group memory   mem G3
3   021100030
2 ENT  zurück zum Speichermenü
2 RST  zurück zur Wache
  INDEX
  [T56]410624
1 Telefonnummern-Speicher
1 Beispiel: Platz 04, 0049401234567, HAFEN
2 9  Speichermenü öffnen
2 NEXT  bis telephone numbers
3   telephone numbers
3   open: ENT  next: NEXT
2 ENT  Liste öffnen (erster Eintrag)
2 04 ENT  Platz 04 direkt wählen
2 CLR  Nummer eingeben
2 0049401234567
3   edit phone no. mem T04
3   TN#: 0049401234567___
2 ENT  übernehmen, Namen eingeben:
1 Ziffertaste: erster Buchstabe, NEXT der nächste:
1 1: 1 A B C  2: D E F 2  3: GHI  4: JKL  5: MNO
1 6: PQR  7: STU  8: VWX  9: Y Z Leerzeichen
2 3 NEXT  H
2 1 NEXT  A
2 2 NEXT NEXT  F
2 2 NEXT  E
2 5 NEXT  N
3   enter name    mem T04
3   name: HAFEN____
2 ENT  Namen speichern
3   HAFEN          mem T04
3   TN#: 0049401234567
2 ENT  zurück zum Speichermenü
2 RST  zurück zur Wache
  INDEX
  [T57]380426
1 Empfangene Notalarme ansehen
0
2 7  Liste der empfangenen Notalarme
2 NEXT  neuester Eintrag
3   D01: 211234560; CH16; S
3   distress undesignated
2 NEXT  nächster Eintrag
3   D02: 219018264; CH16; S
3   distress fire, expl
2 ENT  Eintrag öffnen
3   D02: 219018264; CH16; S
3   show: ENT  ackn: CALL
2 ENT  Einzelheiten
3   typ of call
3   distress call
2 NEXT  weitere Seiten: Empfangszeit,
1   Schiff in Not, Art der Notlage,
1   Position, Sprechfunkart
2 RST  zurück zur Wache
  INDEX
  [T58]380470
1 Eigene Position und Zeit eingeben
1 Beispiel: 54°10'N 007°52'E um 10:45 UTC
0
2 4  Position und Zeit anzeigen
3   (gespeicherte Position und Zeit)
3   edit: CLR  accept: ENT
2 CLR  Position neu eingeben
3   lat:  __:__;_: N=2 S=8
3   lon: ___:__;_: W=4 E=6
2 5410 2  Breite 54°10', 2 = N (8 = S)
2 00752 6  Länge 007°52', 6 = E (4 = W)
2 ENT  Position übernehmen
3   time:  hh:mm UTC
3   edit: CLR  accept: ENT
2 CLR  Uhrzeit (UTC) eingeben
2 1045  für 10:45 UTC
2 ENT  übernehmen
3   54:10N  007:52E  10:45
3   edit: CLR  accept: ENT
2 ENT  zurück zur Wache
1 Ein Notalarm schlägt diese Position vor.
  INDEX
  [T59]390558
1 Gesprächswunsch annehmen
1 (der Rufer hat keinen Arbeitskanal genannt)
3   R00: 211222330; CH__; S
3   selcall      routine
2 CALL  Antwortmenü
3   0: able to comply
3   1: unable to comply
2 0  annehmen
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  Arbeitskanal eingeben:
3   working channel
3   CH __
2 77  z. B. Schiff-Schiff-Kanal 77
2 ENT  übernehmen
2 CALL  senden, Kanal 70 einstellen
2 ENT  die Antwort wird gesendet
3   transmitting
3   able to comply
1 1 Sekunde warten:
3   manual tune then: ENT
3   channel#: 77
1 Funkgerät auf Kanal 77 stellen, dann
2 ENT  zurück zur Wache
1 Auf Kanal 77 meldet sich der Rufer.
  INDEX
  [T60]380382
1 Empfangene Funkrufe
0
1 Ein empfangener Routineruf erscheint
1 sofort im Display, zum Beispiel:
3   (R00: 211222330; CH72; S)
3   (selcall      routine)
1 Dieses Gerät führt keine Liste der
1 empfangenen Routinerufe: beantworten Sie
1 den Ruf, solange er angezeigt wird:
2 CALL  Antwortmenü
3   0: able to comply
3   1: unable to comply
2 0  annehmen oder  1  ablehnen,
2 CALL  dann senden
1 Üben: DSC-Lösungen, Bestätigung oder
1 Ablehnung eines Gesprächswunsches.
1 Empfangene Notalarme: Taste 7.
  INDEX
  [T61]400426
1 Vorbereiteten Ruf ansehen und unter einer
1 anderen Nummer ablegen (Beispiel: Ruf 3)
0
2 0  Speichermenü öffnen
2 3  Ruf Nummer 3 zeigen
3   (TX3: ... gespeicherter Ruf)
2 ENT  Ruf öffnen
3   prepared call
3   view: NEXT  save: 0-9
2 NEXT  Angaben Seite für Seite prüfen
2 ENT  zurück zu prepared call
1 Eine Ziffer legt den Ruf unter dieser
1 Nummer ab (Kopie), z. B.:
2 7  als Nummer 7 speichern
3   call is saved
3   memory number: 7
1 Einzelne Angaben lassen sich nicht
1 ändern: den Ruf neu eingeben und unter
1 derselben Nummer speichern (überschreiben).
  INDEX
  [T62]380294
1 Vorbereiteten Ruf löschen (Beispiel: Ruf 3)
0
2 0  Speichermenü öffnen
2 3  Ruf Nummer 3 zeigen
3   (TX3: ... gespeicherter Ruf)
2 CLR  Ruf löschen
1 Das Gerät kehrt zur Wache zurück, der
1 Speicherplatz ist wieder frei:
2 0  Speichermenü öffnen
2 3  Ruf Nummer 3 zeigen
3   TX3: no saved call
3   (leer)
2 RST  zurück zur Wache
  INDEX
  [T63]400470
1 Vorbereiteten Ruf neu eingeben (Beispiel:
1 Selektivruf an 211230123 als Nummer 3)
0
2 CALL  Rufmenü öffnen
2 ENT  neuer Ruf
2 NEXT  bis selective call
2 ENT  MMSI eingeben:
2 211230123
2 ENT  übernehmen
3   ready to transmit
3   CALL: send NEXT: review
1 Statt CALL die Nummer des Speicherplatzes:
2 3  als Nummer 3 speichern
3   call is saved
3   memory number: 3
1 Danach kehrt das Gerät zur Wache zurück.
1 Ist der Platz belegt (memory occupied),
1 zeigt das Gerät den gespeicherten Ruf:
1 ENT, ENT überschreibt ihn, CLR bricht ab.
1 So lässt sich jeder Ruf, der ready to
1 transmit zeigt, speichern.
  INDEX
  [T64]390360
1 Vorbereiteten Ruf senden (Beispiel: Ruf 3)
0
2 0  Speichermenü öffnen
2 3  Ruf Nummer 3 zeigen
3   (TX3: ... gespeicherter Ruf)
2 ENT  Ruf öffnen
3   prepared call
3   view: NEXT  save: 0-9
1 Mit NEXT lassen sich die Angaben prüfen.
2 CALL  senden
3   manual tune then: ENT
3   channel#: 70
2 Kanal 70 einstellen, dann
2 ENT  der Ruf wird gesendet
1 Weiter wie bei einem neu eingegebenen Ruf
1 derselben Art.
  INDEX
  [T65]380404
1 Zuletzt gesendete Rufe ansehen und
1 erneut senden
0
2 0  Speichermenü öffnen
2 NEXT  neuester gesendeter Ruf (RP0)
3   (RP0: Adresse; Kanal)
3   (Art und Priorität)
1 NEXT zeigt die älteren Rufe RP1 bis RP4.
2 ENT  gezeigten Ruf öffnen
3   ready to transmit
3   CALL: send NEXT: review
1 NEXT zeigt die Angaben Seite für Seite.
2 CALL  Ruf erneut senden
3   manual tune then: ENT
3   channel#: 70
2 Kanal 70 einstellen, dann
2 ENT  der Ruf wird gesendet
1 Weiter wie beim ersten Senden.
  INDEX
  [T66]550602
1 Gruppenruf (z. B. Gruppe 021123450,
1 Arbeitskanal 72)
2 CALL ENT  Rufmenü, neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT
3   type of call
3   group call
2 ENT ENT  Gruppen-MMSI eingeben:
2 021123450  (beginnt immer mit 0)
3   group MMSI #
3   021123450
2 ENT  übernehmen
2 NEXT NEXT NEXT NEXT NEXT NEXT  bis
3   working channel
3   no information
2 CLR 72  Arbeitskanal 72
2 ENT  übernehmen (channel accepted)
2 ENT  zurück zu ready to transmit
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
1 1 Sekunde warten. Ein Gruppenruf wird nicht
1 per DSC bestätigt: das Bild nach CLR beim
1 Empfänger zeigt nur, dass der Ruf ankam.
2 Empfänger: CLR  anklicken
3   (group call able: nur das Empfangsbild)
1 Weiter per Sprechfunk auf Kanal 72.
  INDEX
  [T67]386624
1 Gebietsanruf safety, z. B. Untiefe im Gebiet
1 NW-Ecke 54°N 007°E, 2° nach S, 3° nach O
2 CALL ENT  Rufmenü, neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT  bis geographic area call
2 ENT ENT  Nordwest-Ecke eingeben:
2 54 2 007 6  54°N (2 = N), 007°E (6 = E)
2 ENT  Ecke übernehmen, dann Ausdehnung:
2 02 03 ENT  2° nach Süden, 3° nach Osten
3   geographic area
3   54N 007E   v02  h03
2 ENT ENT  weiter bis ready to transmit
2 NEXT NEXT NEXT  bis zur Priorität
2 CLR NEXT NEXT  safety wählen:
3   priority
3   safety
2 ENT NEXT NEXT  bis zum Arbeitskanal
2 CLR 16 ENT ENT  Kanal 16 für den SECURITE-Ruf
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
1 Gebietsanrufe werden nicht per DSC bestätigt.
1 Dann auf Kanal 16 SECURITE wie beim
1 Sicherheitsruf, die Meldung auf einem
1 Arbeitskanal.
2 RST  Controller zurücksetzen
  INDEX
  [T68]380536
1 Polling-Anruf: prüfen, ob eine Station
1 erreichbar ist (Beispiel MMSI 211230123)
0
2 CALL  Rufmenü öffnen
2 ENT  neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT NEXT  bis polling call
2 ENT
3   polling call
3   continue: ENT
2 ENT  MMSI eingeben:
2 211230123
2 ENT  übernehmen
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
3   transmitting
3   polling  routine
1 5 Sekunden warten, die Station antwortet:
3   R00:211230123;CH __ S
3   poll akn routine
2 RST  Controller zurücksetzen
  INDEX
  [T69]400558
1 Positionsabfrage: die Position einer
1 Station abfragen (Beispiel MMSI 211230123)
0
2 CALL  Rufmenü öffnen
2 ENT  neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT NEXT NEXT  bis position request
2 ENT
3   position request
3   continue: ENT
2 ENT  MMSI eingeben:
2 211230123
2 ENT  übernehmen
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
3   transmitting
3   posn rq routine
1 5 Sekunden warten, die Station meldet
1 ihre Position und Uhrzeit (UTC):
3   R00:211230123;CH __ S
3   53:33N 006:33E  hh:mm
2 RST  Controller zurücksetzen
  INDEX
  [T70]450624
1 Sanitätstransport ankündigen (medical
1 transport, Priorität urgency, Kanal 16)
2 CALL  Rufmenü öffnen
2 ENT  neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT NEXT NEXT NEXT  bis medical transport
2 ENT
3   medical transport
3   continue: ENT
2 ENT  Arbeitskanal eingeben:
2 16
3   working channel
3   CH 16
2 ENT  übernehmen
3   ready to transmit
3   CALL: send NEXT: review
1 (NEXT zeigt die Angaben zur Prüfung)
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
3   transmitting
3   medical urgency
1 5 Sekunden warten, dann
2 Kanal 16 einstellen und sprechen:
1   PAN PAN (3x) MEDICAL ALL STATIONS (3x)
1   THIS IS <Name> (3x) <Rufzeichen> <MMSI>
1   MEDICAL TRANSPORT <Angaben> OVER
2 RST  Controller zurücksetzen
  INDEX
  [T71]460558
1 Neutrales Fahrzeug ankündigen (neutral
1 craft, Priorität safety, Kanal 16)
2 CALL  Rufmenü öffnen
2 ENT  neuer Ruf
2 NEXT NEXT NEXT  bis special call
2 ENT  Liste der besonderen Rufe
2 NEXT NEXT NEXT NEXT NEXT  bis neutral craft
2 ENT
3   neutral craft
3   continue: ENT
2 ENT  Arbeitskanal eingeben:
2 16
3   working channel
3   CH 16
2 ENT  übernehmen
3   ready to transmit
3   CALL: send NEXT: review
2 CALL  senden, Kanal 70 einstellen
2 ENT  der Ruf wird gesendet
3   transmitting
3   neutral  safety
1 5 Sekunden warten, die Bestätigung:
3   R00: 211230123;CH 16;S
3   neutral akn safety
2 RST  Controller zurücksetzen
  INDEX
