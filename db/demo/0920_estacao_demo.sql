-- The morning's weighings were made at the demo workstation itself: its orders are the active
-- ones of the station, so its operator can stop the line ("Parar", Alt+F12) and resume it, and
-- the stop screen names the workstation by its scale's alias.
update varno_pec.pesagem_desossa
   set nome_terminal = 'BALANCA-DEMO'
 where nome_terminal = 'DESOSSA-01';
