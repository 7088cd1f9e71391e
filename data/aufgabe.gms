[1]
1=Notalarm mit genauen Angaben
2=SY Hanna (MMSI 211271430): Feuer nach einer Explosion.
3=Position 54°12' N 007°48' E um 10:15 UTC.
4=Notalarm mit allen Angaben, dann MAYDAY auf Kanal 16.

[2]
1=Notalarm ohne genaue Angaben
2=SY Hanna (MMSI 211271430) schlägt leck und sinkt schnell.
3=Keine Zeit für Angaben: sofort Notalarm (undesignated),
4=dann MAYDAY auf Kanal 16, Position 54°05' N 008°10' E.

[3]
1=Empfang eines Notalarms bestätigen
2=Notalarm der MY Möwe (MMSI 211234560), Sie sind nah dran.
3=Keine Küstenfunkstelle bestätigt: bestätigen Sie ihn
4=per DSC, dann RECEIVED MAYDAY auf Kanal 16.

[4]
1=Notalarm-Weiterübermittlung an Küstenfunkstelle
2=Notalarm der MY Möwe (MMSI 211234560), unbestätigt.
3=Geben Sie ihn selektiv an die Küstenfunkstelle 002114200
4=weiter, dann MAYDAY RELAY auf Kanal 16.

[5]
1=Dringlichkeitsanruf an alle Schiffe
2=SY Hanna (MMSI 211271430): Ruderausfall, Sie treiben
3=auf das Fahrwasser zu, Position 53°58' N 008°22' E.
4=DSC-Anruf urgency an alle, dann PAN PAN auf Kanal 16.

[6]
1=Sicherheitsruf an alle Schiffe
2=Treibender Container auf 54°20' N 007°30' E.
3=Warnen Sie alle Schiffe: DSC-Anruf safety an alle,
4=dann SECURITE auf Kanal 16 mit Position und Gefahr.

[7]
1=Selektivruf an ein Schiff mit Arbeitskanal
2=Rufen Sie die MY Albatros (MMSI 211230123) als
3=Routineanruf, um ein Treffen im Hafen zu besprechen.
4=Schlagen Sie den Arbeitskanal 72 vor.

[8]
1=Beobachtete Notlage: Notalarm an alle Schiffe
2=Eine Yacht brennt und sendet selbst keinen Notalarm.
3=Position 54°10' N 007°55' E. Notalarm-Weiterübermitt-
4=lung an alle Schiffe, dann MAYDAY RELAY auf Kanal 16.

[9]
1=Gesprächswunsch ablehnen
2=Die MY Seestern ruft Sie mit einem Routine-Selektivruf.
3=Sie können jetzt nicht sprechen (Hafenmanöver).
4=Lehnen Sie den Anruf mit dem Grund busy ab.

[10]
1=Gesprächswunsch annehmen (Arbeitskanal vorgegeben)
2=Die MY Seestern ruft Sie mit einem Routine-Selektivruf
3=und schlägt Kanal 72 vor.
4=Bestätigen Sie den Anruf und gehen Sie auf Kanal 72.

[11]
1=Gesprächswunsch annehmen (ohne Arbeitskanal)
2=Die MY Seestern ruft Sie mit einem Routine-Selektivruf,
3=nennt aber keinen Arbeitskanal.
4=Bestätigen Sie den Anruf und nennen Sie Kanal 72.

[12]
1=Notalarm aus der Liste an alle Schiffe weitergeben
2=Notalarm der MY Möwe (MMSI 211234560) in der Liste der
3=empfangenen Notalarme, von niemandem bestätigt.
4=An alle Schiffe weitergeben, dann MAYDAY RELAY (Kanal 16).

[13]
1=Telefongespräch über eine Küstenfunkstelle
2=Rufen Sie über die Küstenfunkstelle 002114200
3=die Werft an: Telefonnummer 0421123456 (Direktwahl).
4=Warten Sie nach dem Senden auf die Verbindung.

[14]
1=Gruppenruf
2=Ihre Regattagruppe hat die Gruppen-MMSI 021100001.
3=Rufen Sie die Gruppe mit einem Routine-Gruppenruf,
4=um den Start auf Kanal 72 zu verschieben.

[15]
1=Gebietsruf (Geographic Area Call)
2=Gebiet: Nordwestecke 55° N 007° E, 1 Grad nach Süden,
3=2 Grad nach Osten. Warnen Sie die Schiffe dort vor
4=einer Untiefe: Gebietsruf mit der Priorität safety.

[16]
1=Polling
2=Ist die MY Albatros (MMSI 211230123) erreichbar?
3=Senden Sie einen Polling-Anruf (routine)
4=und achten Sie auf die Antwort.

[17]
1=Positionsabfrage
2=Wo steht die MY Albatros (MMSI 211230123)?
3=Fragen Sie ihre Position per DSC ab (position request)
4=und lesen Sie die Position in der Antwort ab.

[18]
1=Sanitätstransport (Medical Transport)
2=Sie bringen als Sanitätstransport einen Verletzten an
3=Land: DSC-Anruf medical transport an alle (urgency),
4=dann PAN PAN MEDICO auf Kanal 16.

[19]
1=Neutrales Fahrzeug (Neutral Craft)
2=Ihr Schiff fährt als neutrales Fahrzeug.
3=Senden Sie einen DSC-Anruf neutral craft an alle
4=Schiffe mit der Priorität safety.

[20]
1=Position und Zeit eingeben
2=Ihr GPS ist ausgefallen. Geben Sie die Position ein:
3=54°11' N 007°53' E, Zeit der Position 09:30 UTC.
4=Ein Notalarm sendet dann diese Position.

[21]
1=Datum und Uhrzeit einstellen
2=Nach einem Stromausfall geht die Uhr des Controllers
3=falsch. Stellen Sie Datum und Uhrzeit neu ein
4=(heutiges Datum, aktuelle Zeit UTC).

[22]
1=MMSI-Nummer mit Namen speichern
2=Speichern Sie die MY Albatros im MMSI-Speicher:
3=MMSI 211230123, Name ALBATROS.
4=Prüfen Sie danach den Eintrag in der Liste.

[23]
1=Telefonnummer speichern
2=Speichern Sie die Werft im Telefonspeicher:
3=Telefonnummer 0421123456, Name WERFT.
4=Prüfen Sie danach den Eintrag in der Liste.

[24]
1=Gruppen-MMSI speichern
2=Speichern Sie die Gruppen-MMSI Ihrer Regattagruppe:
3=021100001.
4=Prüfen Sie danach den Eintrag in der Liste.

[25]
1=Anruf vorbereiten und speichern
2=Bereiten Sie einen Routine-Selektivruf an die
3=MY Albatros (MMSI 211230123) mit Kanal 72 vor und
4=speichern Sie ihn, ohne ihn zu senden.

[26]
1=Gespeicherten Anruf senden
2=Senden Sie einen vorbereiteten Ruf aus dem Rufspeicher.
3=Ist der Speicher leer, legen Sie erst einen an
4=(Selektivruf an MMSI 211230123, Kanal 72).

[27]
1=Zuletzt gesendete Rufe ansehen
2=Sehen Sie sich den zuletzt gesendeten Ruf an: an wen,
3=mit welcher Priorität und welchem Kanal?
4=Noch keiner gesendet? Dann senden Sie zuerst einen.

[28]
1=Empfangene Notalarme ansehen
2=Öffnen Sie die Liste der empfangenen Notalarme.
3=Lesen Sie zu einem Eintrag MMSI, Art der Not,
4=Position und Zeit ab. Verlassen Sie sie mit RST.

[29]
1=Selbsttest des Modems
2=Vor dem Auslaufen prüfen Sie Ihre DSC-Anlage.
3=Führen Sie den Modemtest des Controllers durch
4=und warten Sie auf das Ergebnis.

[30]
1=Anzeige und Tastatur testen
2=Prüfen Sie die Anzeige mit dem Anzeigetest
3=und danach alle Tasten mit dem Tastaturtest.
4=Jeder Test endet mit OK.

[31]
1=Eigene MMSI prüfen
2=Ein Prüfer fragt nach der MMSI Ihrer Anlage.
3=Lassen Sie sich die eigene MMSI im Controller
4=anzeigen (sie lautet 211271430).

[MaxFrage]
F=11
