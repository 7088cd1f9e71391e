[1]
1=Notalarm mit genauen Angaben
2=SY Hanna (MMSI 211271430): Feuer nach einer Explosion.
3=Position 54°12' N 007°48' E um 10:15 UTC.
4=Notalarm mit allen Angaben, dann MAYDAY auf Kanal 16.
expect=call
call=distress alert
nature=fire, explosion
position=54:12N 007:48E
time=10:15

[2]
1=Notalarm ohne genaue Angaben
2=SY Hanna (MMSI 211271430) schlägt leck und sinkt schnell.
3=Keine Zeit für Angaben: sofort Notalarm (undesignated),
4=dann MAYDAY auf Kanal 16, Position 54°05' N 008°10' E.
expect=call
call=distress alert
nature=undesignated

[3]
1=Empfang eines Notalarms: Sie können helfen
2=Notalarm der MY Möwe (MMSI 211234560), Sie sind nah dran.
3=Keine Anweisung der Küstenfunkstelle. Handeln Sie nach
4=den Regeln (Kanal 16, Sprechfunk, MRCC), dann Prüfen.
situation=distress alert
expect=watch

[4]
1=Notalarm-Weiterleitung an eine Küstenfunkstelle
2=Sie hören auf Kanal 16 MAYDAY der SY Kranich (MMSI
3=211222330), die kein DSC hat; keine Küstenfunkstelle ant-
4=wortet. Relay selektiv an 002114200, dann MAYDAY RELAY.
expect=call
call=distress relay sel
address=002114200
distressed=211222330

[5]
1=Dringlichkeitsanruf an alle Schiffe
2=SY Hanna (MMSI 211271430): Ruderausfall, Sie treiben
3=auf das Fahrwasser zu, Position 53°58' N 008°22' E.
4=DSC-Anruf urgency an alle, dann PAN PAN auf Kanal 16.
expect=call
call=all ships call
priority=urgency
channel=16

[6]
1=Sicherheitsruf an alle Schiffe
2=Treibender Container auf 54°20' N 007°30' E. DSC-Anruf
3=safety an alle mit Kanal 16, dort SECURITE und Angabe des
4=Arbeitskanals; die Meldung selbst auf dem Arbeitskanal.
expect=call
call=all ships call
priority=safety
channel=16

[7]
1=Selektivruf an ein Schiff mit Arbeitskanal
2=Rufen Sie die MY Albatros (MMSI 211230123) als
3=Routineanruf, um ein Treffen im Hafen zu besprechen.
4=Schlagen Sie den Arbeitskanal 72 vor.
expect=call
call=selective call
address=211230123
priority=routine
channel=72

[8]
1=Beobachtete Notlage: Notalarm an alle Schiffe
2=Die Yacht Möwe (MMSI 211234560) brennt und sendet selbst
3=keinen Notalarm. Position 54°10' N 007°55' E, 10:45 UTC.
4=Notalarm-Weiterleitung an alle, dann MAYDAY RELAY (K. 16).
expect=call
call=distress relay all
distressed=211234560
nature=fire, explosion
position=54:10N 007:55E
time=10:45

[9]
1=Gesprächswunsch ablehnen
2=Die MY Seestern (MMSI 211222440) ruft Sie mit einem
3=Routine-Selektivruf. Sie können jetzt nicht sprechen
4=(Hafenmanöver): lehnen Sie mit dem Grund busy ab.
situation=refused call
expect=reply
answer=unable
reason=busy

[10]
1=Gesprächswunsch annehmen (Arbeitskanal vorgegeben)
2=Die MY Kormoran (MMSI 211222330) ruft Sie mit einem
3=Routine-Selektivruf und schlägt Kanal 72 vor.
4=Bestätigen Sie den Anruf und gehen Sie auf Kanal 72.
situation=call with channel
expect=reply
answer=able
channel=72

[11]
1=Gesprächswunsch annehmen (ohne Arbeitskanal)
2=Die MY Kormoran (MMSI 211222330) ruft Sie mit einem
3=Routine-Selektivruf, nennt aber keinen Arbeitskanal.
4=Bestätigen Sie den Anruf und nennen Sie Kanal 72.
situation=call without channel
expect=reply
answer=able
channel=72

[12]
1=Notalarm auf Anweisung an alle Schiffe weitergeben
2=Notalarm der MY Möwe (MMSI 211234560) in der Liste. Das
3=MRCC weist Sie an, ihn per DSC an alle Schiffe weiter-
4=zugeben. Danach MAYDAY RELAY auf Kanal 16.
situation=relay from list
expect=relay
address=all ships
distressed=211234560

[13]
1=Telefongespräch über eine Küstenfunkstelle
2=Rufen Sie über die Küstenfunkstelle 002114200
3=die Werft an: Telefonnummer 0421123456 (Direktwahl).
4=Warten Sie nach dem Senden auf die Verbindung.
expect=call
call=dialphone call
address=002114200
phone=0421123456

[14]
1=Gruppenruf
2=Ihre Regattagruppe hat die Gruppen-MMSI 021100001.
3=Rufen Sie die Gruppe mit einem Routine-Gruppenruf,
4=um den Start auf Kanal 72 zu verschieben.
expect=call
call=group call
address=021100001
channel=72

[15]
1=Gebietsruf (Geographic Area Call)
2=Gebiet: Nordwestecke 55° N 007° E, 1 Grad nach Süden,
3=2 Grad nach Osten. Warnen Sie die Schiffe dort vor einer
4=Untiefe: Gebietsruf safety, Kanal 16, dann SECURITE.
expect=call
call=geographic area call
area=55N 007E v01 h02
priority=safety
channel=16

[16]
1=Polling
2=Ist die MY Albatros (MMSI 211230123) erreichbar?
3=Senden Sie einen Polling-Anruf (routine)
4=und achten Sie auf die Antwort.
expect=call
call=polling call
address=211230123

[17]
1=Positionsabfrage
2=Wo steht die MY Albatros (MMSI 211230123)?
3=Fragen Sie ihre Position per DSC ab (position request)
4=und lesen Sie die Position in der Antwort ab.
expect=call
call=position request
address=211230123

[18]
1=Sanitätstransport (Medical Transport)
2=Ihr Schiff ist als Sanitätstransport nach den Genfer
3=Abkommen eingesetzt. DSC-Anruf medical transport an alle
4=(urgency), dann PAN PAN MEDICAL auf Kanal 16.
expect=call
call=medical transport
priority=urgency

[19]
1=Neutrales Fahrzeug (Neutral Craft)
2=Ihr Schiff fährt als neutrales Fahrzeug.
3=Senden Sie einen DSC-Anruf neutral craft an alle
4=Schiffe mit der Priorität safety.
expect=call
call=neutral craft
priority=safety

[20]
1=Notalarm mit Position von Hand (GPS ausgefallen)
2=SY Hanna: Wassereinbruch (flooding), das GPS ist aus.
3=Geben Sie Position 54°11' N 007°53' E und die Zeit
4=09:30 UTC von Hand ein und senden Sie den Notalarm.
expect=call
call=distress alert
nature=flooding
position=54:11N 007:53E
time=09:30

[21]
1=Datum und Uhrzeit einstellen
2=Nach einem Stromausfall geht die Uhr des Controllers
3=falsch. Die Küstenfunkstelle nennt Ihnen die Zeit:
4=Stellen Sie 15.06.2026, 08:30 UTC ein.
expect=clock
date=15.06.2026
time=08:30

[22]
1=MMSI-Nummer mit Namen speichern
2=Speichern Sie die MY Albatros im MMSI-Speicher:
3=MMSI 211230123, Name ALBATROS.
4=Prüfen Sie danach den Eintrag in der Liste.
expect=memory
list=mmsi
number=211230123
name=ALBATROS

[23]
1=Telefonnummer speichern
2=Speichern Sie die Werft im Telefonspeicher:
3=Telefonnummer 0421123456, Name WERFT.
4=Prüfen Sie danach den Eintrag in der Liste.
expect=memory
list=phone
number=0421123456
name=WERFT

[24]
1=Gruppen-MMSI speichern
2=Speichern Sie die Gruppen-MMSI Ihrer Regattagruppe:
3=021100001.
4=Prüfen Sie danach den Eintrag in der Liste.
expect=memory
list=group
number=021100001

[25]
1=Anruf vorbereiten, speichern und senden
2=Bereiten Sie einen Routine-Selektivruf an die MY
3=Albatros (MMSI 211230123), Kanal 72, vor, speichern Sie
4=ihn im Rufspeicher und senden Sie ihn von dort.
expect=call
call=selective call
address=211230123
channel=72
from=memory

[26]
1=Dringlichkeitsanruf an eine Küstenfunkstelle
2=Ein Crewmitglied ist schwer erkrankt. Rufen Sie die
3=Küstenfunkstelle 002114200 selektiv mit der Priorität
4=urgency (funkärztliche Beratung), Arbeitskanal 16.
expect=call
call=selective call
address=002114200
priority=urgency
channel=16

[27]
1=Drucker testen
2=Vor dem Auslaufen prüfen Sie den Drucker der Anlage.
3=Führen Sie den Druckertest des Controllers durch
4=und bestätigen Sie ihn am Ende.
expect=test
test=printer

[28]
1=Externen Alarm testen
2=Prüfen Sie den externen Alarm der DSC-Anlage.
3=Führen Sie den Test des externen Alarms durch,
4=bis er mit OK endet.
expect=test
test=alarm

[29]
1=Selbsttest des Modems
2=Vor dem Auslaufen prüfen Sie Ihre DSC-Anlage.
3=Führen Sie den Modemtest des Controllers durch
4=und warten Sie auf das Ergebnis.
expect=test
test=modem

[30]
1=Tastatur testen
2=Prüfen Sie alle Tasten des Controllers mit dem
3=Tastaturtest: jede Taste einmal drücken,
4=bis der Test mit OK endet.
expect=test
test=keyboard

[31]
1=Anzeige testen
2=Prüfen Sie die Anzeige des Controllers mit dem
3=Anzeigetest. Blättern Sie alle Testbilder durch
4=und bestätigen Sie das Ende des Tests.
expect=test
test=display

[MaxFrage]
F=11
