-- The weighing summary report of the demo plant: species and carcass qualities, the raw
-- materials the deboning room weighed this morning with their species, qualities and tares, and
-- the sanitary certificates of the orders.
insert into varno_pec.especie_gado (id_especie_gado, descricao) values
  (1, 'BOVINO'),
  (2, 'BUBALINO');
insert into varno_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) values
  (1, 'PRIMEIRA'),
  (2, 'SEGUNDA'),
  (3, 'TERCEIRA');
insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao) values
  (591, '9001', 'QUARTO DIANTEIRO BOVINO C/ OSSO'),
  (592, '9002', 'PONTA DE AGULHA BOVINA');

update varno_pcp.ordem_producao
   set numero_certificado = 'SIF-' || to_char(current_date, 'YYYY') || '/' || id_ordem_producao
 where id_ordem_producao between 5001 and 5099;

-- Every fifth piece is a rib end, every eleventh comes from a buffalo; qualities rotate; the
-- hook trolley is used on three pieces of four, the swing bar on every other one.
update varno_pec.pesagem_desossa p
   set numero = n.numero,
       sequencial_produto = case when p.id_pesagem_desossa % 5 = 0 then 592 else 591 end,
       id_especie_gado = case when p.id_pesagem_desossa % 11 = 0 then 2 else 1 end,
       id_qualidade_carcaca = 1 + p.id_pesagem_desossa % 3,
       tara_gancheira = case when p.id_pesagem_desossa % 4 = 0 then 0 else 2.5 end,
       tara_carretilha = 3.3,
       tara_balancim = case when p.id_pesagem_desossa % 2 = 0 then 0.125 else 0 end
  from (select id_pesagem_desossa,
               row_number() over (partition by id_ordem_producao order by data_movimento, id_pesagem_desossa) as numero
          from varno_pec.pesagem_desossa) n
 where n.id_pesagem_desossa = p.id_pesagem_desossa
   and p.id_pesagem_desossa between 50001 and 59999;
