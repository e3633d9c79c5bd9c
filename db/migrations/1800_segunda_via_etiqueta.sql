-- Second copies of box labels: who may print them (the employee of the login), and whether a
-- product's boxes get production labels at all (1 = yes, the default of every product).
alter table varno_rh.funcionario
  add column if not exists permite_impressao_2_via numeric(1) default 0;
alter table varno_ven.produto
  add column if not exists imprimir_etiqueta_producao numeric(1) default 1;
