-- A second demo workstation, BALANCA-TOLEDO: the demo workstation's scales with the TOLEDO
-- simulator on 127.0.0.1:49301 as its default (model-specific routine, its frame layout from the
-- station row) and the generic pty scale (COM1) second in its list. Start the demo as it:
--   DESOSSA_DEMO_ESTACAO=BALANCA-TOLEDO ./scripts/run-demo.sh
create temporary table estacao_toledo on commit drop as
  select * from varno_pcp.parametro_balanca where id_parametro_balanca = 1;
update estacao_toledo set id_parametro_balanca = 910, estacao = 'BALANCA-TOLEDO',
                          nome_alias = 'Balança Desossa TOLEDO';
insert into varno_pcp.parametro_balanca select * from estacao_toledo;

-- Items 1 (generic, default) and 2 (TOLEDO) become 911 and 910, the default swapped.
create temporary table itens_toledo on commit drop as
  select * from varno_pcp.parametro_balanca_item where id_parametro_balanca = 1;
update itens_toledo set id_parametro_balanca_item = 912 - id_parametro_balanca_item,
                        id_parametro_balanca = 910, padrao = 1 - padrao;
insert into varno_pcp.parametro_balanca_item select * from itens_toledo;
