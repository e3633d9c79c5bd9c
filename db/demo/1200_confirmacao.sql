-- Confirmations at the demo workstation: the domestic market prints the box label (record
-- layout 1) and then the deboning line's entry label (the line's record layout, with the order's
-- number) at the demo printer for every weighing registered.
update varno_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = 1 where id_destino_abate = 2;
update varno_pcp.linha_producao set localiza_op_said_prod_codbarra = 1 where tipo_processo = 'D';
