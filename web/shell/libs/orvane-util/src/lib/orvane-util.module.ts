import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';

// The library's module; its online-portal header and footer are not part of
// this program, so it declares nothing the page shows.
@NgModule({ imports: [CommonModule] })
export class OrvaneUtilModule {}
