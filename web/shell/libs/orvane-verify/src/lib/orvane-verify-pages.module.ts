import { NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';

// The wizard's pages; fetched the first time an e-verification address is opened.
@NgModule({ imports: [RouterModule.forChild([])] })
export class OrvaneVerifyPagesModule {}
