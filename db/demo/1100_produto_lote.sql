-- Product and lot entry at the station of the demo plant: each product of the front and hind
-- cuts gets a material of its own, and those materials are the raw materials of their families;
-- the line of the front cuts requires the order's own raw material and lets the technical
-- sheet's substitute in (the boneless chuck replaces the chuck); a composition of one component
-- (chuck in pieces, of the chuck, taken where the board reclassifies products) and a shipping
-- list of it; the chuck's trolley tare; numbered
-- lots of each family for both logins and both species; weight classes of the bovine species
-- only, so that choosing the buffalo at the station shows the missing-classes message.
insert into varno_mat.material (codigo_material, descricao) values
  (1001, 'ACÉM BOVINO'),
  (1002, 'PALETA BOVINA'),
  (1003, 'PEITO BOVINO'),
  (1004, 'MÚSCULO DIANTEIRO'),
  (1005, 'ACÉM SEM OSSO'),
  (2001, 'PICANHA BOVINA'),
  (2002, 'CONTRAFILÉ BOVINO'),
  (2003, 'ALCATRA BOVINA')
on conflict (codigo_material) do nothing;
update varno_ven.produto p
   set codigo_material = v.material
  from (values (501, 1001), (502, 1002), (503, 1003), (504, 1004), (511, 2001), (512, 2002), (513, 2003))
       as v (sequencial, material)
 where p.sequencial_produto = v.sequencial;
update varno_ven.produto set tara_carretilha = 3.3 where sequencial_produto = 501;

insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, romaneio_composicao,
                               peso_bruto) values
  (505, '1005', 'ACÉM SEM OSSO', 1005, 0, 18),
  (506, '1006', 'ACÉM EM PEDAÇOS', 1001, 0, 20),
  (507, '1007', 'ROMANEIO DE ACÉM', 1001, 1, 20),
  (508, '1008', 'PLANEJAMENTO DIANTEIRO', null, 0, null);
update varno_ven.produto set id_ficha_tecnica = 1 where sequencial_produto = 508;
insert into varno_ven.composicao (sequencial_produto, sequencial_produto_filho) values (506, 501), (507, 501);

insert into varno_pcp.familia_materia_prima (id_familia, codigo_material) values
  (1, 1001), (1, 1002), (1, 1003), (1, 1004), (1, 1005),
  (2, 2001), (2, 2002), (2, 2003);

-- The front cuts' planning table plans the sheet whose chuck item production may replace.
insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) values (1101, 501, 508);
insert into varno_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, alteracao_producao)
values (1, 1, 1001, 1);
insert into varno_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) values (1, 1005);

update varno_pcp.parametros set exige_produto_materia_prima_op = 1 where codigo_empresa = 1;
update varno_pcp.linha_producao set permitir_subst_mp_ent_prod = 1 where id_linha_producao = 1;

insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao) values
  (1101, '1101', 'LOTE DIANTEIRO DA MANHÃ', 1, 'D', 'E'),
  (1102, '1102', 'LOTE TRASEIRO DA MANHÃ', 1, 'D', 'E'),
  (1103, '1103', 'LOTE BUBALINO DIANTEIRO', 1, 'D', 'E');
insert into varno_pcp.familia_lote (id_parametro_lote, id_familia) values (1101, 1), (1102, 2), (1103, 1);
insert into varno_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) values
  (1101, 1), (1102, 1), (1102, 2), (1103, 2);
insert into varno_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
select l.id, u.usuario from (values (1101), (1102), (1103)) as l (id)
 cross join (values ('operador'), ('supervisor')) as u (usuario);

insert into varno_pec.classificacao_pesagem (id_classificacao_pesagem, id_especie_gado, descricao, peso_inicial,
                                             peso_final) values
  (1, 1, 'ATÉ 15 KG', 0, 15),
  (2, 1, 'DE 15 A 30 KG', 15, 30),
  (3, 1, 'ACIMA DE 30 KG', 30, 999);
